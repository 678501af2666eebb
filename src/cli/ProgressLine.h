#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace yoriyori {

// One line of progress on a terminal, drawn over itself with a carriage return: at
// once, then at most once an interval, so a fast walk does not flood the terminal.
class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;

    // write puts bytes on the terminal; now tells the time.
    ProgressLine(std::function<void(const std::string&)> write, std::function<Clock::time_point()> now,
                 Clock::duration interval = std::chrono::milliseconds(200));

    // Shows text unless the line was drawn less than an interval ago.
    void update(const std::string& text);
    // Takes the line away, so that other text can stand there; the next update draws it again.
    void clear();

private:
    std::function<void(const std::string&)> write_;
    std::function<Clock::time_point()> now_;
    Clock::duration interval_;
    std::optional<Clock::time_point> lastDrawn_;
    std::size_t shownLength_ = 0;
};

} // namespace yoriyori
