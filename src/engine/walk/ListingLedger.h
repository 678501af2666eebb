#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace yoriyori {

// The entries of the folder listings one walk holds, those its read-ahead holds
// included: counted as each listing is kept and as it is freed, from any thread, with
// the most held at once. A watch, when given, is told each new count on the thread
// that made it.
class ListingLedger {
public:
    using Watch = std::function<void(std::size_t held)>;

    explicit ListingLedger(Watch watch = {}) : watch_(std::move(watch)) {}

    void kept(std::size_t entries)
    {
        const std::size_t held = held_.fetch_add(entries, std::memory_order_relaxed) + entries;
        std::size_t most = most_.load(std::memory_order_relaxed);
        while (held > most && !most_.compare_exchange_weak(most, held, std::memory_order_relaxed)) {
        }
        if (watch_) watch_(held);
    }

    void freed(std::size_t entries)
    {
        const std::size_t held = held_.fetch_sub(entries, std::memory_order_relaxed) - entries;
        if (watch_) watch_(held);
    }

    std::size_t most() const { return most_.load(std::memory_order_relaxed); }

private:
    const Watch watch_;
    std::atomic<std::size_t> held_ {0};
    std::atomic<std::size_t> most_ {0};
};

} // namespace yoriyori
