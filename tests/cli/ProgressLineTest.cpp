#include "ProgressLine.h"

#include <gtest/gtest.h>

using namespace yoriyori;
using namespace std::chrono_literals;

namespace {

struct Terminal {
    std::string written;
    ProgressLine::Clock::time_point now {};
    ProgressLine line {[this](const std::string& bytes) { written += bytes; }, [this] { return now; }, 200ms};
};

} // namespace

TEST(ProgressLine, DrawsAtOnceThenAtMostOnceAnInterval)
{
    Terminal t;
    t.line.update("1 / 10");
    EXPECT_EQ(t.written, "\r1 / 10");
    t.now += 199ms;
    t.line.update("2 / 10");
    EXPECT_EQ(t.written, "\r1 / 10");
    t.now += 1ms;
    t.line.update("3 / 10");
    EXPECT_EQ(t.written, "\r1 / 10\r3 / 10");
}

TEST(ProgressLine, AShorterLineCoversTheLongerOne)
{
    Terminal t;
    t.line.update("123456");
    t.now += 1s;
    t.line.update("12");
    EXPECT_EQ(t.written, "\r123456\r12    ");
}

TEST(ProgressLine, ClearingLeavesTheLineEmpty)
{
    Terminal t;
    t.line.clear();
    EXPECT_EQ(t.written, "");
    t.line.update("abc");
    t.line.clear();
    EXPECT_EQ(t.written, "\rabc\r   \r");
    t.line.clear();
    EXPECT_EQ(t.written, "\rabc\r   \r");
}

// A message took the line's place: the progress stands below it again with the next
// update, not an interval later.
TEST(ProgressLine, AClearedLineIsDrawnAgainByTheNextUpdate)
{
    Terminal t;
    t.line.update("1 / 10");
    t.line.clear();
    t.now += 1ms;
    t.line.update("2 / 10");
    EXPECT_EQ(t.written, "\r1 / 10\r      \r\r2 / 10");
}
