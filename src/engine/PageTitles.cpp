#include "PageTitles.h"

#include "GroupMarker.h"
#include "TitleEligibility.h"

#include <algorithm>
#include <system_error>

namespace yoriyori {

PageTitles::PageTitles(const EngineEnvironment& environment, const TStringList& fileList)
    : environment_(environment), fileList_(fileList)
{
}

PageTitles::~PageTitles()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

FileTitle PageTitles::title(std::size_t group, std::size_t file, const std::string& path)
{
    if (groups_.empty()) {
        // The files before the first marker, if any, and then a group after each marker.
        groups_.push_back(std::make_unique<Group>());
        for (int i = 0; i < fileList_.Count(); ++i) {
            if (fileList_[i] != kGroupMarker) continue;
            groups_.back()->count = i - groups_.back()->first;
            groups_.push_back(std::make_unique<Group>());
            groups_.back()->first = i + 1;
        }
        groups_.back()->count = fileList_.Count() - groups_.back()->first;
        // The writer's first group is its own; the workers begin after it.
        groups_[group]->owner = Group::Writer;
        writerAt_ = group;
        next_ = group + 1;
        start();
    }
    reach(group);
    Group& found = *groups_[group];
    if (found.owner == Group::Writer) return TitleReader::titleOfFile(environment_.readFile, path, environment_.codePage);
    if (!found.ready.load()) {
        found.awaited.store(true);
        std::unique_lock lock(readyMutex_);
        ready_.wait(lock, [&found] { return found.ready.load(); });
    }
    if (found.error) std::rethrow_exception(found.error);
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
        for (std::size_t passed = writerAt_ + 1; passed <= group; ++passed)
            if (groups_[passed]->owner == Group::Worker) heldAhead_ -= static_cast<std::size_t>(groups_[passed]->count);
        Group& reached = *groups_[group];
        if (reached.owner == Group::Nobody) reached.owner = Group::Writer;
        next_ = std::max(next_, group + 1);
        writerAt_ = group;
    }
    work_.notify_all();
}

bool PageTitles::roomAhead() const
{
    if (next_ >= groups_.size()) return false;
    const std::size_t count = static_cast<std::size_t>(groups_[next_]->count);
    return next_ == writerAt_ + 1 || heldAhead_ + count <= kTitlesAhead;
}

void PageTitles::serve()
{
    for (;;) {
        Group* group = nullptr;
        {
            std::unique_lock lock(mutex_);
            work_.wait(lock, [this] { return stopping_ || roomAhead(); });
            if (stopping_) return;
            group = groups_[next_++].get();
            group->owner = Group::Worker;
            heldAhead_ += static_cast<std::size_t>(group->count);
        }
        find(*group);
        group->ready.store(true);
        if (group->awaited.load()) {
            { const std::lock_guard lock(readyMutex_); }
            ready_.notify_all();
        }
    }
}

void PageTitles::find(Group& group)
{
    const CodePage& cp = environment_.codePage;
    try {
        group.titles.resize(static_cast<std::size_t>(group.count));
        for (int i = 0; i < group.count && !stopping_.load(std::memory_order_relaxed); ++i) {
            const std::string& path = fileList_[group.first + i];
            if (isEligibleForTitle(cp, environment_.pathStyle, path))
                group.titles[static_cast<std::size_t>(i)] = TitleReader::titleOfFile(environment_.readFile, path, cp);
        }
    } catch (...) {
        group.error = std::current_exception();
    }
}

} // namespace yoriyori
