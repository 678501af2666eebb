#pragma once

#include "WorkerPool.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace yoriyori {

// The things one consumer will ask for, fetched ahead of it on a worker pool in the
// order it will ask. Each item is a path with a key that gives its place in that order
// (keys compare element by element, so a key extended by one more number comes after
// it and before its next sibling: the order of a walk in pre-order) and a context for
// fetching it. Fetching an item may yield followers, queued right after it. Workers
// always fetch the first item not yet begun, and never hold more than maxHeld fetched
// items that the consumer has not taken. A failure to fetch is kept and rethrown to the
// consumer when it takes the item.
//
// The owner stops the pool before the queue goes: pool tasks refer to the queue.
template <typename Value, typename Context>
class ReadAheadQueue {
public:
    using Key = std::vector<std::uint32_t>;
    struct Follower {
        std::string path;
        Context context;
    };
    struct Fetched {
        Value value;
        std::vector<Follower> followers;
    };
    // Called on a worker or on the consumer's thread, never under the queue's lock.
    using Fetch = std::function<Fetched(const std::string& path, const Context& context)>;

    ReadAheadQueue(WorkerPool& pool, std::size_t maxHeld, Fetch fetch)
        : pool_(pool), maxHeld_(maxHeld), fetch_(std::move(fetch))
    {
    }
    ReadAheadQueue(const ReadAheadQueue&) = delete;
    ReadAheadQueue& operator=(const ReadAheadQueue&) = delete;

    void add(Key key, std::string path, Context context)
    {
        const std::lock_guard lock(mutex_);
        insert(std::move(key), std::move(path), std::move(context));
        schedule();
    }

    // Drops every item; fetches under way are discarded when they end.
    void clear()
    {
        const std::lock_guard lock(mutex_);
        dropBefore(items_.end());
    }

    // Items queued and not yet taken, fetched or not.
    std::size_t size() const
    {
        const std::lock_guard lock(mutex_);
        return items_.size();
    }

    // The value of path: fetched ahead, waited for while a worker fetches it, or fetched
    // now when no worker has begun it. The items before it are dropped, as the consumer
    // has passed them. nullopt when path is not queued.
    std::optional<Value> take(const std::string& path)
    {
        std::unique_lock lock(mutex_);
        const auto it = find(path);
        if (it == items_.end()) return std::nullopt;
        dropBefore(it);
        Item& item = it->second;
        if (item.state == State::Pending) {
            item.state = State::Claimed;
            --pending_;
            lock.unlock();
            Outcome outcome = fetchGuarded(item.path, item.context);
            lock.lock();
            ++held_;
            store(it, std::move(outcome));
        }
        arrived_.wait(lock, [&item] { return item.state == State::Ready; });
        std::optional<Value> value = std::move(item.value);
        const std::exception_ptr error = item.error;
        items_.erase(it);
        --held_;
        schedule();
        lock.unlock();
        if (error) std::rethrow_exception(error);
        return value;
    }

private:
    enum class State { Pending, Reading, Claimed, Ready };
    struct Item {
        std::string path;
        Context context;
        std::uint64_t serial = 0; // tells a fetch whether its item is still the one queued
        State state = State::Pending;
        std::optional<Value> value;
        std::exception_ptr error;
    };
    using Items = std::map<Key, Item>;
    struct Outcome {
        std::optional<Fetched> fetched;
        std::exception_ptr error;
    };

    Outcome fetchGuarded(const std::string& path, const Context& context) const
    {
        try {
            return {fetch_(path, context), nullptr};
        } catch (...) {
            return {std::nullopt, std::current_exception()};
        }
    }

    void insert(Key key, std::string path, Context context)
    {
        Item item;
        item.path = std::move(path);
        item.context = std::move(context);
        item.serial = ++serials_;
        // Keys are unique within one run of the consumer; a repeated one keeps the first.
        if (items_.try_emplace(std::move(key), std::move(item)).second) ++pending_;
    }

    // The consumer asks in order, so what it asks for is almost always the first item.
    typename Items::iterator find(const std::string& path)
    {
        auto it = items_.begin();
        while (it != items_.end() && it->second.path != path) ++it;
        return it;
    }

    void dropBefore(typename Items::iterator end)
    {
        for (auto it = items_.begin(); it != end;) {
            // A fetch under way finds its item gone and gives back its place itself.
            if (it->second.state == State::Pending) --pending_;
            if (it->second.state == State::Ready) --held_;
            it = items_.erase(it);
        }
    }

    void store(typename Items::iterator it, Outcome outcome)
    {
        Item& item = it->second;
        item.error = outcome.error;
        if (outcome.fetched) {
            item.value = std::move(outcome.fetched->value);
            std::uint32_t index = 0;
            for (Follower& follower : outcome.fetched->followers) {
                Key key = it->first;
                key.push_back(index++);
                insert(std::move(key), std::move(follower.path), std::move(follower.context));
            }
        }
        item.state = State::Ready;
        arrived_.notify_all();
    }

    // Posts one task for every item a worker may begin now.
    void schedule()
    {
        while (posted_ < pending_ && held_ + posted_ < maxHeld_) {
            ++posted_;
            pool_.post([this] { fetchNext(); });
        }
    }

    void fetchNext()
    {
        std::unique_lock lock(mutex_);
        --posted_;
        auto it = items_.begin();
        while (it != items_.end() && it->second.state != State::Pending) ++it;
        if (it == items_.end() || held_ >= maxHeld_) return;
        it->second.state = State::Reading;
        --pending_;
        ++held_;
        const Key key = it->first;
        const std::uint64_t serial = it->second.serial;
        const std::string path = it->second.path;
        const Context context = it->second.context;
        lock.unlock();
        Outcome outcome = fetchGuarded(path, context);
        lock.lock();
        const auto at = items_.find(key);
        if (at != items_.end() && at->second.serial == serial) {
            store(at, std::move(outcome));
        } else {
            --held_;
        }
        schedule();
    }

    WorkerPool& pool_;
    const std::size_t maxHeld_;
    const Fetch fetch_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    Items items_;
    std::uint64_t serials_ = 0;
    std::size_t pending_ = 0; // items no one has begun
    std::size_t held_ = 0;    // items being fetched or fetched, not yet taken
    std::size_t posted_ = 0;  // tasks posted and not yet begun
};

} // namespace yoriyori
