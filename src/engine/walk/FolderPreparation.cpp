#include "walk/FolderPreparation.h"

#include "workers/BriefLock.h"

#include <algorithm>
#include <new>

namespace yoriyori {

namespace {

constexpr FileKind kKinds[] = {FileKind::Html, FileKind::Jpg, FileKind::Gif, FileKind::Mid, FileKind::Txt};

unsigned bitsOf(const KindSelection& kinds)
{
    unsigned bits = 0;
    for (unsigned i = 0; i < std::size(kKinds); ++i)
        if (kinds.contains(kKinds[i])) bits |= 1u << i;
    return bits;
}

KindSelection kindsOf(unsigned bits)
{
    return {(bits & 1u) != 0, (bits & 2u) != 0, (bits & 4u) != 0, (bits & 8u) != 0, (bits & 16u) != 0};
}

} // namespace

FolderPreparation::FolderPreparation(const EngineEnvironment& environment, unsigned workers, MessagePump& pump,
                                     ListingLedger& ledger)
    : environment_(environment), pump_(pump), ledger_(ledger)
{
    crew_.start(workers);
}

FolderPreparation::~FolderPreparation()
{
    {
        const auto lock = lockBriefly(mutex_);
        // What is left is freed on the workers too, before they stop; short of memory
        // for that, here with the object.
        try {
            handOverRetiring();
            retired_[kAnyWorker].emplace_back();
            queue_.drainInto(retired_[kAnyWorker].back().nodes);
        } catch (const std::bad_alloc&) {
        }
        stopping_ = true;
    }
    work_.notify_all();
    crew_.join();
}

void FolderPreparation::take(FolderNode& node, const KindSelection& kinds)
{
    fault_.rethrow();
    wanted_.store(bitsOf(kinds), std::memory_order_relaxed);
    int state = FolderNode::Pending;
    if (node.state.compare_exchange_strong(state, FolderNode::Preparing, std::memory_order_acquire)) {
        node.preparedByWalk = true;
        prepare(node, kinds);
        node.state.store(FolderNode::Ready, std::memory_order_release);
        if (node.followed) offer(node.subfolders);
    } else {
        if (state != FolderNode::Ready) {
            // Another node meanwhile, while there is one; then sleep.
            while (node.state.load() != FolderNode::Ready) {
                PreorderQueue::Place other;
                PreorderQueue::Entries passedBy;
                {
                    const auto lock = lockBriefly(mutex_);
                    other = nextToPrepare(passedBy);
                }
                // Those a worker prepared are freed on the workers.
                for (PreorderQueue::Entry& entry : passedBy)
                    retiring_[freerOf(*entry.node)].nodes.push_back(std::move(entry.node));
                if (!other.node) break;
                other.node->preparedByWalk = true;
                prepareAhead(other, std::nullopt);
            }
            ready_.wait(
                node.awaited, [&node] { return node.state.load() == FolderNode::Ready; },
                [this] { pump_.processMessagesWhileWaiting(true); });
        }
        if (node.preparedAhead) release(weightOf(node));
    }
    if (node.error) std::rethrow_exception(node.error);
    if (!*node.listing && node.listing->failure().resourcesExhausted) prepareAgainAlone(node, kinds);
}

void FolderPreparation::prepareAgainAlone(FolderNode& node, const KindSelection& kinds)
{
    {
        // The workers' open folders may be what ran short: none is open meanwhile.
        const ResourceGate::Alone alone(gate_);
        node.preparedAhead = false;
        node.preparedByWalk = true;
        prepare(node, kinds);
    }
    if (node.error) std::rethrow_exception(node.error);
    if (node.followed) offer(node.subfolders);
}

void FolderPreparation::walks(FolderNode& node)
{
    if (node.followed) return;
    makeSubfolders(node);
    offer(node.subfolders);
}

void FolderPreparation::passes(FolderNode& node)
{
    for (const std::shared_ptr<FolderNode>& subfolder : node.subfolders) drop(*subfolder);
}

void FolderPreparation::retire(std::shared_ptr<FolderNode> node)
{
    // What the walk prepared it frees now, also where the workers' queue still points to
    // the node. What a worker prepared goes back to the workers, and counts again until
    // they have freed it.
    if (crew_.size() == 0 || node->preparedByWalk) {
        node->letGo();
        return;
    }
    Batch& batch = retiring_[freerOf(*node)];
    const std::size_t weight = weightOf(*node);
    batch.weight += weight;
    batch.nodes.push_back(std::move(node));
    retiringWeight_ += weight;
    ++retiringNodes_;
    if (retiringWeight_ < kRetiredAtOnce && retiringNodes_ < kRetiredAtOnce) return;
    handBack();
}

unsigned FolderPreparation::freerOf(const FolderNode& node) const
{
    return node.preparedAhead && !node.preparedByWalk ? node.preparer : kAnyWorker;
}

void FolderPreparation::handOverRetiring()
{
    held_.fetch_add(retiringWeight_, std::memory_order_relaxed);
    for (std::size_t worker = 0; worker < retiring_.size(); ++worker) {
        Batch& batch = retiring_[worker];
        if (batch.nodes.empty()) continue;
        retired_[worker].push_back(std::move(batch));
        batch = {};
    }
    retiringWeight_ = 0;
    retiringNodes_ = 0;
}

void FolderPreparation::handBack()
{
    {
        const auto lock = lockBriefly(mutex_);
        handOverRetiring();
    }
    // The worker each batch is for may be asleep among others.
    if (idle_.load(std::memory_order_relaxed) > 0) work_.notify_all();
}

std::vector<FolderPreparation::Batch>* FolderPreparation::batchesFor(unsigned worker)
{
    if (!retired_[worker].empty()) return &retired_[worker];
    if (!retired_[kAnyWorker].empty()) return &retired_[kAnyWorker];
    return nullptr;
}

void FolderPreparation::drop(FolderNode& node)
{
    int state = FolderNode::Pending;
    if (node.state.compare_exchange_strong(state, FolderNode::Dropped, std::memory_order_acq_rel)) return;
    if (state == FolderNode::Preparing &&
        node.state.compare_exchange_strong(state, FolderNode::DroppedWhilePreparing, std::memory_order_acq_rel))
        return;
    if (state != FolderNode::Ready) return; // dropped before
    // Prepared, by a worker or by the walk, with what it made below it.
    node.state.store(FolderNode::Dropped, std::memory_order_relaxed);
    if (node.preparedAhead) release(weightOf(node));
    passes(node);
}

void FolderPreparation::prepare(FolderNode& node, const KindSelection& kinds)
{
    try {
        const auto list = [&] {
            const ResourceGate::Pass pass(gate_);
            node.keep(environment_.lister->list(node.path));
        };
        if (node.preparedAhead)
            crew_.timed(list, [this] { return idle_.load(std::memory_order_relaxed) > 0; });
        else
            list();
        const ListingResult& listing = *node.listing;
        if (!listing) return;
        node.kinds.reserve(listing->entries.size());
        for (const DirectoryEntry& entry : listing->entries)
            node.kinds.push_back(kindOfName(environment_.codePage, entry.name));
        node.matches = sortedMatches(node, kinds, environment_.collator);
        if (!node.matches.empty()) node.text = GroupText(environment_, node.path, node.matches);
        node.preparedFor = kinds;
        bool first = true;
        if (listing->identity) {
            const auto lock = lockBriefly(followedMutex_);
            first = followed_.insert(*listing->identity);
        }
        // A folder without an identity cannot be told again, and the walk enters it too.
        if (first) makeSubfolders(node);
    } catch (...) {
        node.error = std::current_exception();
    }
}

void FolderPreparation::makeSubfolders(FolderNode& node)
{
    node.followed = true;
    const char separator = separatorOf(environment_.pathStyle);
    const std::vector<DirectoryEntry>& entries = (*node.listing)->entries;
    node.subfolders.reserve(static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), isSubfolder)));
    for (const DirectoryEntry& entry : entries)
        if (isSubfolder(entry))
            node.subfolders.push_back(std::make_shared<FolderNode>(node.path + entry.name + separator, ledger_));
}

void FolderPreparation::offer(const Nodes& nodes)
{
    if (crew_.size() == 0 || nodes.empty()) return;
    PreorderQueue::Entries entries = PreorderQueue::entriesOf(nodes);
    {
        const auto lock = lockBriefly(mutex_);
        queue_.putFirst(std::move(entries));
    }
    wakeWorkers(nodes.size());
}

void FolderPreparation::release(std::size_t weight)
{
    // The workers stopped for room start again once half of it is free.
    const std::size_t held = held_.fetch_sub(weight, std::memory_order_relaxed);
    if (held <= kMostAhead / 2 || held - weight > kMostAhead / 2) return;
    {
        const auto lock = lockBriefly(mutex_);
    }
    work_.notify_all();
}

bool FolderPreparation::hasRoom() const
{
    return queue_.hasUnheld() && held_.load(std::memory_order_relaxed) < kMostAhead;
}

PreorderQueue::Place FolderPreparation::nextToPrepare(PreorderQueue::Entries& spent)
{
    if (!hasRoom()) return {};
    PreorderQueue::Place place = queue_.begin(spent);
    if (place.node) held_.fetch_add(1, std::memory_order_relaxed);
    return place;
}

PreorderQueue::Place FolderPreparation::prepareAhead(const PreorderQueue::Place& place, std::optional<unsigned> worker)
{
    FolderNode& node = *place.node;
    node.preparedAhead = true;
    if (worker) node.preparer = *worker;
    prepare(node, kindsOf(wanted_.load(std::memory_order_relaxed)));
    held_.fetch_add(node.entryCount(), std::memory_order_relaxed);
    // The subfolders take the node's place in the queue before the node is ready: once
    // it is, it is the walk's. Short of memory for them, the walk prepares them itself.
    PreorderQueue::Entries subfolders;
    try {
        if (node.followed) subfolders = PreorderQueue::entriesOf(node.subfolders);
    } catch (...) {
        node.error = std::current_exception();
    }
    std::size_t offered = subfolders.size();
    PreorderQueue::Place following;
    PreorderQueue::Entries spent;
    {
        const auto lock = lockBriefly(mutex_);
        queue_.fill(place, std::move(subfolders), spent);
        if (worker && !batchesFor(*worker) && !stopping_) following = nextToPrepare(spent);
    }
    if (following.node && offered > 0) --offered;
    wakeWorkers(offered);
    int state = FolderNode::Preparing;
    if (node.state.compare_exchange_strong(state, FolderNode::Ready)) {
        ready_.wake(node.awaited);
    } else {
        // The walk passed it by meanwhile.
        release(weightOf(node));
        passes(node);
    }
    return following;
}

void FolderPreparation::wakeWorkers(std::size_t folders)
{
    // Those asleep now went to sleep before the folders were queued, under the lock.
    const std::size_t asleep = static_cast<std::size_t>(idle_.load(std::memory_order_relaxed));
    if (folders >= asleep) {
        if (asleep > 0) work_.notify_all();
        return;
    }
    for (std::size_t i = 0; i < folders; ++i) work_.notify_one();
}

void FolderPreparation::serve()
{
    try {
        serveUntilStopped(std::min(begun_.fetch_add(1), kAnyWorker));
    } catch (...) {
        // Short of memory between two folders: what the worker had begun is ready.
        fault_.keep();
    }
}

void FolderPreparation::tellRest() const
{
    if (environment_.listingWorkersAtRest)
        environment_.listingWorkersAtRest(idle_.load() == static_cast<int>(crew_.size()));
}

void FolderPreparation::serveUntilStopped(unsigned worker)
{
    for (;;) {
        PreorderQueue::Place place;
        Batch freed;                  // off the lock, at the end of the round
        PreorderQueue::Entries spent; // the same
        {
            auto lock = lockBriefly(mutex_);
            while (!stopping_ && !batchesFor(worker) && !hasRoom()) {
                ++idle_;
                tellRest();
                work_.wait(lock);
                --idle_;
                tellRest();
            }
            if (std::vector<Batch>* batches = batchesFor(worker)) {
                freed = std::move(batches->back());
                batches->pop_back();
            } else if (stopping_) {
                return;
            } else {
                place = nextToPrepare(spent);
            }
        }
        if (place.node) {
            // On to the next folder in the same hold of the lock that queues this one's
            // subfolders, which is often the first of them.
            do place = prepareAhead(place, worker);
            while (place.node);
        } else if (freed.weight > 0) {
            freed.nodes = {};
            release(freed.weight);
        }
    }
}

} // namespace yoriyori
