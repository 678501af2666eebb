#pragma once

#include "WorkerPool.h"

#include <atomic>
#include <condition_variable>
#include <deque>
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
// The queue keeps its lock and its wake-ups rarer than its items: a worker goes on from
// item to item while there is room, and once the bound has stopped every worker they
// start again only when a quarter of the room is free; the consumer carries off the
// fetched items at the front in one visit, and sleeps until an item under way is in.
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

    struct Entry {
        Key key;
        std::string path;
        Context context;
    };
    // Queues items whose keys all come after the consumer's place. Called by the consumer.
    void add(std::vector<Entry> entries)
    {
        Items more;
        for (Entry& entry : entries)
            more.try_emplace(std::move(entry.key), newItem(std::move(entry.path), std::move(entry.context)));
        const std::lock_guard lock(mutex_);
        // The items carried off may come after the new ones, so they go back into place.
        for (; !carried_.empty(); carried_.pop_front()) items_.insert(std::move(carried_.front()));
        insert(more);
        schedule();
    }

    // Drops every item; fetches under way are discarded when they end.
    void clear()
    {
        carried_.clear();
        const std::lock_guard lock(mutex_);
        dropBefore(items_.end());
    }

    // The value of path: fetched ahead, waited for while a worker fetches it, or fetched
    // now when no worker has begun it. The items before it are dropped, as the consumer
    // has passed them. nullopt when path is not queued.
    std::optional<Value> take(const std::string& path)
    {
        while (!carried_.empty() && carried_.front().mapped().path != path) {
            carried_.pop_front();
            ++consumed_;
        }
        if (carried_.empty() && !visit(path)) return std::nullopt;
        typename Items::node_type node = std::move(carried_.front());
        carried_.pop_front();
        ++consumed_;
        if (node.mapped().error) std::rethrow_exception(node.mapped().error);
        return std::move(node.mapped().value);
    }

private:
    enum class State { Pending, Fetching, Ready };
    struct Item {
        std::string path;
        Context context;
        std::uint64_t serial = 0; // tells a fetch whether its item is still the one queued
        State state = State::Pending;
        std::optional<Value> value;
        std::exception_ptr error;
    };
    using Items = std::map<Key, Item>;

    static constexpr std::size_t kMostCarried = 128;

    Item newItem(std::string path, Context context)
    {
        Item item;
        item.path = std::move(path);
        item.context = std::move(context);
        item.serial = ++serials_;
        return item;
    }

    // Fetches, and prepares the followers while no lock is held.
    struct Outcome {
        std::optional<Value> value;
        std::exception_ptr error;
        Items followers;
    };
    Outcome fetchGuarded(const Key& key, const std::string& path, const Context& context)
    {
        Outcome outcome;
        try {
            Fetched fetched = fetch_(path, context);
            outcome.value = std::move(fetched.value);
            std::uint32_t index = 0;
            for (Follower& follower : fetched.followers) {
                Key followerKey = key;
                followerKey.push_back(index++);
                outcome.followers.try_emplace(std::move(followerKey),
                                              newItem(std::move(follower.path), std::move(follower.context)));
            }
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    }

    // Under the lock: takes the fetched items at the front, path first, into carried_.
    bool visit(const std::string& path)
    {
        std::unique_lock lock(mutex_);
        held_ -= consumed_;
        consumed_ = 0;
        auto it = items_.begin();
        while (it != items_.end() && it->second.path != path) ++it;
        if (it == items_.end()) return false;
        dropBefore(it);
        if (it->second.state == State::Pending) {
            begin(it);
            const Key key = it->first;
            lock.unlock();
            Outcome outcome = fetchGuarded(key, it->second.path, it->second.context);
            lock.lock();
            store(it, std::move(outcome));
        }
        waitUntilReady(lock, it->second);
        while (it != items_.end() && it->second.state == State::Ready && carried_.size() < kMostCarried)
            carried_.push_back(items_.extract(it++));
        schedule();
        return true;
    }

    void waitUntilReady(std::unique_lock<std::mutex>& lock, const Item& item)
    {
        consumerWaiting_ = true;
        arrived_.wait(lock, [&item] { return item.state == State::Ready; });
        consumerWaiting_ = false;
    }

    void insert(Items& more)
    {
        if (more.empty()) return;
        const Key first = more.begin()->first;
        const std::size_t before = items_.size();
        items_.merge(more); // keys are unique within one run of the consumer; a repeat keeps the first
        pending_ += items_.size() - before;
        const auto at = items_.find(first);
        if (at->second.state == State::Pending && (firstPending_ == items_.end() || first < firstPending_->first))
            firstPending_ = at;
    }

    void dropBefore(typename Items::iterator end)
    {
        for (auto it = items_.begin(); it != end;) {
            // A fetch under way finds its item gone and gives back its place itself.
            if (it->second.state == State::Pending) --pending_;
            if (it->second.state == State::Ready) --held_;
            if (it == firstPending_) firstPending_ = end;
            it = items_.erase(it);
        }
        if (firstPending_ == end) seekPending(end);
    }

    void seekPending(typename Items::iterator from)
    {
        while (from != items_.end() && from->second.state != State::Pending) ++from;
        firstPending_ = from;
    }

    // Marks a pending item as being fetched, by a worker or by the consumer itself.
    void begin(typename Items::iterator it)
    {
        it->second.state = State::Fetching;
        --pending_;
        ++held_;
        if (it == firstPending_) seekPending(std::next(it));
    }

    void store(typename Items::iterator it, Outcome outcome)
    {
        Item& item = it->second;
        item.value = std::move(outcome.value);
        item.error = outcome.error;
        item.state = State::Ready;
        insert(outcome.followers);
        if (consumerWaiting_) arrived_.notify_one();
    }

    void schedule()
    {
        // After the bound has stopped every worker, wait until there is room for a run.
        if (workers_ == 0 && held_ > maxHeld_ - maxHeld_ / 4) return;
        while (workers_ < pool_.maxThreads() && workers_ < pending_ && held_ + workers_ < maxHeld_) {
            ++workers_;
            pool_.post([this] { serve(); });
        }
    }

    // One worker's run: the first item not yet begun, again and again, while there is
    // room and the pool goes on; then it gives up its thread.
    void serve()
    {
        std::unique_lock lock(mutex_);
        while (!pool_.stopping()) {
            if (firstPending_ == items_.end() || held_ >= maxHeld_) break;
            const auto it = firstPending_;
            begin(it);
            const Key key = it->first;
            const std::uint64_t serial = it->second.serial;
            const std::string path = it->second.path;
            const Context context = it->second.context;
            lock.unlock();
            Outcome outcome = fetchGuarded(key, path, context);
            lock.lock();
            const auto at = items_.find(key);
            if (at != items_.end() && at->second.serial == serial) {
                store(at, std::move(outcome));
            } else {
                --held_;
            }
        }
        --workers_;
    }

    WorkerPool& pool_;
    const std::size_t maxHeld_;
    const Fetch fetch_;
    std::atomic<std::uint64_t> serials_ {0};
    // The consumer's own: the items it carried off in its last visit, and how many it
    // has taken or passed since, given back to the count of held items at its next visit.
    std::deque<typename Items::node_type> carried_;
    std::size_t consumed_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    bool consumerWaiting_ = false;
    Items items_;
    typename Items::iterator firstPending_ = items_.end();
    std::size_t pending_ = 0; // items no one has begun
    std::size_t held_ = 0;    // items being fetched or fetched, not yet taken
    std::size_t workers_ = 0; // runs of serve() posted or under way
};

} // namespace yoriyori
