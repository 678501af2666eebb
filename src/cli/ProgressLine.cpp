/*
 * Redraws one line in place by returning to its start with "\r", at most once per interval, and
 * wipes it on request.
 */
#include "ProgressLine.h"

namespace yoriyori {

ProgressLine::ProgressLine(std::function<void(const std::string&)> write, std::function<Clock::time_point()> now,
                           Clock::duration interval)
    : write_(std::move(write)), now_(std::move(now)), interval_(interval)
{
}

void ProgressLine::update(const std::string& text)
{
    const Clock::time_point now = now_();
    // A text that comes too soon is dropped, not kept for later.
    if (lastDrawn_ && now - *lastDrawn_ < interval_) return;
    lastDrawn_ = now;
    // Blanks cover what is left of a longer line drawn before.
    const std::size_t blanks = shownLength_ > text.size() ? shownLength_ - text.size() : 0;
    write_("\r" + text + std::string(blanks, ' '));
    // After 10 bytes, a text of 7 gets 3 blanks and the length stays 10, so clear() wipes them
    // all.
    shownLength_ = text.size() + blanks;
}

void ProgressLine::clear()
{
    if (shownLength_ == 0) return;
    write_("\r" + std::string(shownLength_, ' ') + "\r");
    shownLength_ = 0;
    // Lets the next update draw at once.
    lastDrawn_.reset();
}

} // namespace yoriyori
