/*
 * Finds the titles of whole file groups on threads of its own while one writer asks for them
 * through title(), group by group in ascending order. The first call allocates the group states
 * and starts the threads. Under mutex_ a group gets one owner, the worker that takes it in serve()
 * or the writer that reaches it first, and that owner reads its files. A worker hands its group
 * over through the ready flag, and reach() frees its share of the limit.
 */
#include "PageTitles.h"

#include "TitleEligibility.h"

#include <algorithm>
#include <system_error>

namespace yoriyori {

PageTitles::PageTitles(const EngineEnvironment& environment, const std::vector<FileGroup>& groups)
    : environment_(environment), files_(groups)
{
}

PageTitles::~PageTitles()
{
    {
        // Set under the lock, so that a worker which has just found nothing to do cannot miss the
        // wake-up and keep join() waiting.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

FileTitle PageTitles::title(std::size_t group, std::size_t file, const std::string& path)
{
    if (!groups_) {
        groups_ = std::make_unique<Group[]>(files_.size());
        // The writer's first group is its own; the workers begin after it.
        groups_[group].owner = Group::Writer;
        writerAt_ = group;
        next_ = group + 1;
        start();
    }
    reach(group);
    Group& found = groups_[group];
    if (found.owner == Group::Writer) return TitleReader::titleOfFile(environment_.readFile, path, environment_.codePage);
    if (!found.ready.load()) {
        // The writer sets awaited and then checks ready, while the worker sets ready and then
        // checks awaited, so at least one sees the other's flag.
        found.awaited.store(true);
        std::unique_lock lock(readyMutex_);
        ready_.wait(lock, [&found] { return found.ready.load(); });
    }
    if (found.error) std::rethrow_exception(found.error);
    // The title is moved out, so each file can be asked for once.
    return std::move(found.titles[file]);
}

void PageTitles::start()
{
    for (unsigned i = 0; i < environment_.readAheadWorkers; ++i) {
        try {
            workers_.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
            break; // the workers already running, or the writer itself, find the titles
        }
    }
}

void PageTitles::reach(std::size_t group)
{
    if (group == writerAt_) return;
    {
        const std::lock_guard lock(mutex_);
        // The reached group is counted off too: going from 3 to 5 with workers owning 4 (40 names)
        // and 5 (60 names) takes 100 off heldAhead_.
        for (std::size_t passed = writerAt_ + 1; passed <= group; ++passed)
            if (groups_[passed].owner == Group::Worker) heldAhead_ -= files_[passed].names.size();
        Group& reached = groups_[group];
        if (reached.owner == Group::Nobody) reached.owner = Group::Writer;
        next_ = std::max(next_, group + 1);
        writerAt_ = group;
        if (!roomAhead()) return;
    }
    // One worker; it wakes the next while there is room for more.
    work_.notify_one();
}

bool PageTitles::roomAhead() const
{
    if (next_ >= files_.size()) return false;
    // The group right after the writer's is taken whatever its size, or one larger than the limit
    // would never be started.
    return next_ == writerAt_ + 1 || heldAhead_ + files_[next_].names.size() <= kTitlesAhead;
}

void PageTitles::serve()
{
    for (;;) {
        std::size_t taken = 0;
        {
            std::unique_lock lock(mutex_);
            work_.wait(lock, [this] { return stopping_ || roomAhead(); });
            if (stopping_) return;
            taken = next_++;
            groups_[taken].owner = Group::Worker;
            heldAhead_ += files_[taken].names.size();
            if (roomAhead()) work_.notify_one();
        }
        find(taken);
        Group& group = groups_[taken];
        group.ready.store(true);
        // Passing through readyMutex_ puts the notification after the writer has either seen ready
        // or gone to sleep.
        if (group.awaited.load()) {
            { const std::lock_guard lock(readyMutex_); }
            ready_.notify_all();
        }
    }
}

void PageTitles::find(std::size_t taken)
{
    const CodePage& cp = environment_.codePage;
    const FileGroup& files = files_[taken];
    Group& group = groups_[taken];
    try {
        group.titles.resize(files.names.size());
        // Checking before each file lets a stopping worker leave after the file it is reading.
        for (std::size_t i = 0; i < files.names.size() && !stopping_.load(std::memory_order_relaxed); ++i) {
            const std::string path = files.directory + files.names[i];
            if (isEligibleForTitle(cp, environment_.pathStyle, path))
                group.titles[i] = TitleReader::titleOfFile(environment_.readFile, path, cp);
        }
    } catch (...) {
        group.error = std::current_exception();
    }
}

} // namespace yoriyori
