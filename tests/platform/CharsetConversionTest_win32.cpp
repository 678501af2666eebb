/*
 * Expects Shift_JIS as the likely charset of each undeclared sample here, even of those in EUC-JP
 * or French.
 */
#include "CharsetConversion.h"
#include "UndeclaredSamples.h"

#include <gtest/gtest.h>
#include <utility>

using namespace yoriyori;

TEST(CharsetConversion, LikelyCharsetOfUndeclaredBytes)
{
    using namespace test;
    for (const auto& [text, head] : {std::pair {kSjisWord, kSjisHead}, {kEucWord, kEucHead}, {kFrench, kFrench}})
        EXPECT_EQ(likelyCharset(text, head), Charset::ShiftJis);
}
