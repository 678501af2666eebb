#pragma once

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace yoriyori::bench {

// Every core this process may run on kept busy by a spinning thread of its own, at the
// process's priority, as by other programs' builds: from construction until destruction,
// and never longer than kLongest.
class BusyCores {
public:
    static constexpr std::chrono::minutes kLongest {5};

    BusyCores();
    ~BusyCores();
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

    unsigned cores() const { return static_cast<unsigned>(spinners_.size()); }

private:
    std::atomic<bool> stop_ {false};
    std::vector<std::thread> spinners_;
};

} // namespace yoriyori::bench
