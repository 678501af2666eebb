#pragma once

#include "EngineEnvironment.h"
#include "MessagePump.h"
#include "walk/FolderNode.h"
#include "walk/IdentitySet.h"
#include "walk/PreorderQueue.h"
#include "workers/PumpedWait.h"
#include "workers/ResourceGate.h"
#include "workers/WorkerCrew.h"
#include "workers/WorkerFault.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace yoriyori {

// The folders of one walk, prepared ahead of it on a few workers, which share one queue
// of the folders not yet begun, in the walk's own order (PreorderQueue), so that together
// they go ahead of the walk where it goes next. The walk takes the nodes in pre-order; a
// node that no worker has begun it prepares itself, and while a worker prepares the one
// it needs, it prepares the next one from the queue meanwhile. A folder's subfolders are
// made once per run, by the first path that reaches the folder, so links that lead to a
// folder again are listed but not followed; when the walk walks a folder by another path
// than the one followed, it makes that path's subfolders itself. What the workers hold is
// bounded by what it weighs, not by the number of folders, so that a wide tree costs no
// more than a narrow one (weightOf). The walk hands each node back as it leaves the
// folder; those of the workers are freed on the worker that prepared them, so that
// neither the walk nor a worker waits for another thread's heap. While the listings wait
// long, as on a network share, more workers join (WorkerCrew). With no workers the walk
// prepares and frees every node itself. Destruction stops the workers and joins them,
// also when the walk is left by an exception.
//
// The walk calls, for each node in pre-order: take; then walks if it enters the folder,
// or passes if it does not because it walked the folder before by another path (neither
// for a folder that could not be listed); and retire once it is done with the folder and
// everything below it.
//
// Which path reaches a folder first differs between the two sets of identities: followed_
// here counts in the order the folders are prepared, which the workers' speed decides,
// and keeps the read-ahead from following a link loop or a bind mount again;
// FileCollector's walked_ counts in the walk's order, and decides which path's group is
// on the page, the same in every run.
class FolderPreparation {
public:
    // pump is let handle what is pending while the walk waits for a worker.
    // The nodes' listings are counted in ledger.
    FolderPreparation(const EngineEnvironment& environment, unsigned workers, MessagePump& pump, ListingLedger& ledger);
    ~FolderPreparation();
    FolderPreparation(const FolderPreparation&) = delete;
    FolderPreparation& operator=(const FolderPreparation&) = delete;

    // The node prepared, with kinds, the boxes as the walk read them for this folder,
    // telling the workers what to prepare from now on; rethrows what preparing threw, or
    // what a worker threw between two folders. A folder that could not be listed because
    // the system ran short of resources is listed once more, with no worker inside a call.
    void take(FolderNode& node, const KindSelection& kinds);
    // The walk walks the folder of node: its subfolders are made if they were not.
    void walks(FolderNode& node);
    // The walk does not walk the folder of node: what was made below it is dropped.
    void passes(FolderNode& node);
    // The walk is done with the folder of node and everything below it: it is freed.
    void retire(std::shared_ptr<FolderNode> node);

    // What a node weighs against the bound: one for itself and one for each entry of its
    // listing, which its kinds, matches and text follow.
    static std::size_t weightOf(const FolderNode& node) { return 1 + node.entryCount(); }
    // What the workers hold now, in weight.
    std::size_t heldWeight() const { return held_.load(std::memory_order_relaxed); }
    // The most the workers hold, in weight: the nodes prepared ahead that the walk has
    // not taken, and the nodes the walk is done with that wait for a worker to free
    // them. A worker begins a node only below it, so each may pass it by one folder. The
    // workers' order strays from the walk's where several finish at once, so they need
    // room to be ahead where the walk comes next: 128 Ki entries, some hundreds of folders
    // of hundreds of files, about ten megabytes.
    static constexpr std::size_t kMostAhead = 131072;
    // The walk hands the nodes it is done with to the workers in batches of this weight,
    // or of this many nodes.
    static constexpr std::size_t kRetiredAtOnce = 1024;

private:
    using Nodes = PreorderQueue::Nodes;
    // Nodes the walk is done with, for the workers to free, and their weight.
    struct Batch {
        Nodes nodes;
        std::size_t weight = 0;
    };

    void serve();
    void serveUntilStopped(unsigned worker);
    // Tells the environment whether every worker sleeps for want of work; under mutex_.
    void tellRest() const;
    void prepareAgainAlone(FolderNode& node, const KindSelection& kinds);
    // A node from the queue, now being prepared ahead, if there is one and room for it;
    // under mutex_. The entries passed by on the way go to spent, to be freed off the lock.
    PreorderQueue::Place nextToPrepare(PreorderQueue::Entries& spent);
    // Whether the queue holds a node not begun and the workers may hold one more ahead.
    bool hasRoom() const;
    // Prepares a node taken from the queue, on a worker or on the walk's thread (no
    // worker). On a worker, it begins the next node to prepare in the same hold of the
    // lock, if there is one and nothing to free first, and returns its place.
    PreorderQueue::Place prepareAhead(const PreorderQueue::Place& place, std::optional<unsigned> worker);
    // Wakes as many sleeping workers as there are new folders in the queue.
    void wakeWorkers(std::size_t folders);
    void prepare(FolderNode& node, const KindSelection& kinds);
    void makeSubfolders(FolderNode& node);
    // The subfolders of the folder the walk has reached, first in the queue.
    void offer(const Nodes& nodes);
    // Where the walk puts a node for the workers to free: with the worker that prepared it.
    unsigned freerOf(const FolderNode& node) const;
    // The walk's batches go to the workers, their weight held again until freed, and the
    // workers asleep wake; handOverRetiring does the first under mutex_.
    void handBack();
    void handOverRetiring();
    // The batches that worker is to free, its own first; none when there are none. Under mutex_.
    std::vector<Batch>* batchesFor(unsigned worker);
    // Weight no longer held: the workers may go on when there is room.
    void release(std::size_t weight);
    void drop(FolderNode& node);

    const EngineEnvironment& environment_;
    MessagePump& pump_;
    ListingLedger& ledger_;
    std::atomic<unsigned> wanted_ {0}; // the kinds the walk read last, as bits

    std::mutex followedMutex_;
    IdentitySet followed_;

    std::mutex mutex_;
    std::condition_variable work_;
    PreorderQueue queue_;
    // A node goes back to the worker that prepared it, whose heap holds most of what it
    // made: freeing it then waits for no other thread's heap, which on many cores was
    // most of the workers' sleeps. Each worker has its number in the order they began;
    // the last slot is for any worker (nodes nobody prepared ahead, and workers beyond
    // the crew's most).
    static constexpr unsigned kAnyWorker = WorkerCrew::kMostWorkers;
    std::atomic<unsigned> begun_ {0};                                        // workers that began serving
    std::vector<std::vector<Batch>> retired_ {std::size_t {kAnyWorker} + 1}; // per worker, handed back
    bool stopping_ = false;
    std::atomic<std::size_t> held_ {0}; // the weight the workers hold, as kMostAhead counts it
    // The walk's batches being filled, per worker, not yet counted, and their weight and
    // nodes in all.
    std::vector<Batch> retiring_ {std::size_t {kAnyWorker} + 1};
    std::size_t retiringWeight_ = 0;
    std::size_t retiringNodes_ = 0;

    PumpedWait ready_;          // where the walk sleeps while a worker prepares the node it waits for
    std::atomic<int> idle_ {0}; // workers asleep for want of work
    WorkerFault fault_;         // what a worker threw outside a folder's preparation
    ResourceGate gate_;         // the workers' listings pass it
    WorkerCrew crew_ {[this] { serve(); }, environment_.callClock};
};

} // namespace yoriyori
