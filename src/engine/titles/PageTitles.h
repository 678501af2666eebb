#pragma once

#include "EngineEnvironment.h"
#include "MessagePump.h"
#include "titles/TitleReader.h"
#include "walk/FileGroup.h"
#include "workers/PumpedWait.h"
#include "workers/ResourceGate.h"
#include "workers/WorkerCrew.h"
#include "workers/WorkerFault.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace yoriyori {

// The titles of one page's files, found group by group on a few workers ahead of the
// writer, which takes them in page order. Nothing starts before the first title is asked
// for, so a page written without titles opens nothing; the workers then go on from the
// group after the writer's, and start again wherever the writer asks in a group they had
// not reached. They fill the room ahead of the writer (kTitlesAhead), then wait until
// half of it is free: the writer wakes one of them once per half a room, not once per
// group, and the others join it. A group no worker has begun is the writer's own: it
// finds each title itself as it asks, exactly as a run without workers does. A title
// found for a file the writer then passes by is dropped; a file that could not be read
// is only told by the writer, when it takes its title. While the reads wait long, as on
// a network share, more workers join (WorkerCrew). Destruction stops and joins the
// workers, also when the page is left by an exception.
class PageTitles {
public:
    // groups are read by the workers while the object lives; pump is let handle what is
    // pending, without input, while the writer waits for a worker.
    PageTitles(const EngineEnvironment& environment, const std::vector<FileGroup>& groups, MessagePump& pump);
    ~PageTitles();
    PageTitles(const PageTitles&) = delete;
    PageTitles& operator=(const PageTitles&) = delete;

    // The title of path, the file-th file of the group-th group; on the writer's thread.
    // A file that could not be read because the system ran short of resources is read
    // once more, with no worker inside a read. Rethrows what finding the title threw, or
    // what a worker threw before it took any group.
    FileTitle title(std::size_t group, std::size_t file, const std::string& path);

    // The most files of the groups the workers have begun ahead of the writer's group,
    // besides the group after it: a fixed bound on the titles held (a few tens of bytes
    // each), far enough ahead that the writer seldom waits where only a third of the
    // files have titles.
    static constexpr std::size_t kTitlesAhead = 1024;

private:
    enum Owner : int { Nobody, Worker, Writer };
    struct Group {
        std::atomic<int> owner {Nobody};
        std::atomic<bool> ready {false};
        std::atomic<bool> awaited {false}; // the writer waits for it: its worker wakes the writer
        std::vector<FileTitle> titles;     // one per file, set for those that may have a title
        std::exception_ptr error;
    };

    // The writer goes on to group: what the workers hold behind it is let go.
    void reach(std::size_t group);
    FileTitle titleAsFound(std::size_t group, std::size_t file, const std::string& path);
    void serve();
    void serveUntilStopped();
    void find(std::size_t group);
    // Whether the group at next fits in the room ahead of the writer at writerAt; the one
    // right after the writer's always does.
    bool hasRoomFor(std::size_t next, std::size_t writerAt) const;
    // Whether a worker may begin the group at next, with the writer at writerAt: while the
    // workers fill the room, as long as it has room; else once half the room is free, so
    // that the writer wakes a worker once per half a room, and the others join from there.
    bool mayBegin(std::size_t next, std::size_t writerAt) const;
    std::size_t filesAhead(std::size_t next, std::size_t writerAt) const;
    // Tells the environment's titleWorkersAtRest, if any; under mutex_.
    void tellRest();

    const EngineEnvironment& environment_;
    const std::vector<FileGroup>& files_;
    MessagePump& pump_;
    std::unique_ptr<Group[]> groups_;      // one per group of files, made at the first title
    std::vector<std::size_t> filesBefore_; // of each group, and of them all at the end

    std::atomic<std::size_t> writerAt_ {0}; // the group of the writer's last title
    std::mutex mutex_;
    std::condition_variable work_;
    std::atomic<std::size_t> next_ {0}; // the first group no worker has looked at; changed under mutex_
    std::atomic<int> idle_ {0};         // workers waiting for work
    std::atomic<bool> filling_ {false}; // the workers fill the room ahead; changed under mutex_
    std::atomic<bool> stopping_ {false};
    WorkerFault fault_; // what a worker threw outside a group
    ResourceGate gate_; // the workers' reads pass it

    PumpedWait ready_; // where the writer sleeps while a worker finds the titles of the group it waits for
    WorkerCrew crew_ {[this] { serve(); }, environment_.callClock};
};

} // namespace yoriyori
