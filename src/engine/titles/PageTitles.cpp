#include "titles/PageTitles.h"

#include "titles/TitleEligibility.h"

#include <algorithm>

namespace yoriyori {

PageTitles::PageTitles(const EngineEnvironment& environment, const std::vector<FileGroup>& groups, MessagePump& pump)
    : environment_(environment), files_(groups), pump_(pump)
{
}

PageTitles::~PageTitles()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    crew_.join();
}

FileTitle PageTitles::title(std::size_t group, std::size_t file, const std::string& path)
{
    FileTitle found = titleAsFound(group, file, path);
    if (!found.resourcesExhausted) return found;
    // The workers' open files may be what ran short: none is open meanwhile.
    const ResourceGate::Alone alone(gate_);
    return TitleReader::titleOfFile(environment_.readFile, path, environment_.codePage);
}

FileTitle PageTitles::titleAsFound(std::size_t group, std::size_t file, const std::string& path)
{
    fault_.rethrow();
    if (!groups_) {
        groups_ = std::make_unique<Group[]>(files_.size());
        filesBefore_.reserve(files_.size() + 1);
        filesBefore_.push_back(0);
        for (const FileGroup& files : files_) filesBefore_.push_back(filesBefore_.back() + files.names.size());
        // The writer's first group is its own; the workers begin after it.
        groups_[group].owner = Writer;
        writerAt_ = group;
        next_ = group + 1;
        crew_.start(environment_.readAheadWorkers);
    }
    reach(group);
    Group& found = groups_[group];
    if (found.owner.load() == Writer)
        return TitleReader::titleOfFile(environment_.readFile, path, environment_.codePage);
    if (!found.ready.load())
        ready_.wait(
            found.awaited, [&found] { return found.ready.load(); },
            [this] { pump_.processMessagesWhileWaiting(false); });
    if (found.error) std::rethrow_exception(found.error);
    return std::move(found.titles[file]);
}

void PageTitles::reach(std::size_t group)
{
    if (group == writerAt_.load(std::memory_order_relaxed)) return;
    writerAt_.store(group);
    // A group no worker has begun is the writer's from now on.
    int owner = Nobody;
    groups_[group].owner.compare_exchange_strong(owner, Writer);
    // A worker that waits sees the writer's new group, or is seen here and woken: once,
    // when half the room ahead has come free, to fill it again with the others.
    if (filling_.load() || idle_.load() == 0 || !mayBegin(next_.load(), group)) return;
    {
        const std::lock_guard lock(mutex_);
        if (filling_ || !mayBegin(next_, writerAt_)) return;
        filling_ = true;
        tellRest();
    }
    work_.notify_one();
}

std::size_t PageTitles::filesAhead(std::size_t next, std::size_t writerAt) const
{
    return next <= writerAt + 1 ? 0 : filesBefore_[next] - filesBefore_[writerAt + 1];
}

bool PageTitles::hasRoomFor(std::size_t next, std::size_t writerAt) const
{
    return next < files_.size() && (next == writerAt + 1 || filesAhead(next + 1, writerAt) <= kTitlesAhead);
}

bool PageTitles::mayBegin(std::size_t next, std::size_t writerAt) const
{
    next = std::max(next, writerAt + 1);
    return hasRoomFor(next, writerAt) &&
           (next == writerAt + 1 || filling_ || filesAhead(next, writerAt) <= kTitlesAhead / 2);
}

void PageTitles::tellRest()
{
    if (environment_.titleWorkersAtRest)
        environment_.titleWorkersAtRest(idle_.load() == static_cast<int>(crew_.size()) && !filling_.load());
}

void PageTitles::serve()
{
    try {
        serveUntilStopped();
    } catch (...) {
        // Short of memory before it took any group.
        fault_.keep();
    }
}

void PageTitles::serveUntilStopped()
{
    // Taking groups never allocates, so a group once taken is always found.
    std::vector<std::size_t> taken;
    taken.reserve(kTitlesAhead / 4);
    for (;;) {
        taken.clear();
        {
            std::unique_lock lock(mutex_);
            // Counted before the look, so that the writer who moves on either is seen
            // here or sees this worker and wakes it.
            ++idle_;
            while (!stopping_ && !mayBegin(next_, writerAt_)) {
                tellRest();
                work_.wait(lock);
            }
            --idle_;
            if (stopping_) return;
            // The groups the writer has passed are not wanted.
            const std::size_t writerAt = writerAt_;
            std::size_t next = std::max(next_.load(), writerAt + 1);
            std::size_t files = 0;
            // A run of groups at once, as far as the room ahead goes, and small enough
            // that the workers share the groups the writer needs next when each read
            // waits long.
            const std::size_t most = std::max<std::size_t>(1, kTitlesAhead / 4 / std::max(1u, crew_.size()));
            while (files < most && taken.size() < taken.capacity() && hasRoomFor(next, writerAt)) {
                int owner = Nobody;
                if (groups_[next].owner.compare_exchange_strong(owner, Worker)) {
                    taken.push_back(next);
                    files += files_[next].names.size();
                }
                ++next;
            }
            next_ = next;
            // The others join while there is room; once it is full, they wait until half
            // of it has come free.
            filling_ = hasRoomFor(next, writerAt);
            if (mayBegin(next_, writerAt_)) work_.notify_one();
        }
        for (const std::size_t group : taken) {
            find(group);
            Group& done = groups_[group];
            done.ready.store(true);
            ready_.wake(done.awaited);
        }
    }
}

void PageTitles::find(std::size_t group)
{
    const CodePage& cp = environment_.codePage;
    const FileGroup& files = files_[group];
    Group& found = groups_[group];
    try {
        found.titles.resize(files.names.size());
        for (std::size_t i = 0; i < files.names.size() && !stopping_.load(std::memory_order_relaxed); ++i) {
            const std::string path = files.directory + files.names[i];
            if (!isEligibleForTitle(cp, environment_.pathStyle, path)) continue;
            crew_.timed(
                [&] {
                    const ResourceGate::Pass pass(gate_);
                    found.titles[i] = TitleReader::titleOfFile(environment_.readFile, path, cp);
                },
                [this] { return idle_.load() > 0; });
        }
    } catch (...) {
        found.error = std::current_exception();
    }
}

} // namespace yoriyori
