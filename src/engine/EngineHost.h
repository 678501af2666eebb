#pragma once

#include "DirectoryLister.h"
#include "KindFilter.h"

#include <cstddef>
#include <string>

namespace yoriyori {

// How far a walk has come: the folders it has read, the groups and the files it has
// collected.
struct WalkCounts {
    std::size_t folders = 0;
    std::size_t groups = 0;
    std::size_t files = 0;

    bool operator==(const WalkCounts&) const = default;
};

// The front end a run works for: it answers the run's questions when the run reaches
// them, so a choice changed during a run applies to the rest of it, and it is told
// what happens. The window answers from its boxes and shows what it is told in its
// widgets and message boxes; the command line answers from its arguments and writes
// to its streams.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    // The kinds to collect, asked afresh for every folder the walk enters.
    virtual KindSelection selectedKinds() = 0;
    // Whether titles are wanted, asked for each file eligible for a title.
    virtual bool titlesWanted() = 0;
    // The output name in code-page bytes, asked once, when the page is saved.
    virtual std::string outputName() = 0;

    // Lets the front end handle what is pending (the window paints and answers); the
    // walk calls it after every matching file, every listed entry and every folder.
    virtual void processMessages() = 0;
    // Lets the front end repaint and answer the system while the page is written, but
    // handle no user input: that waits until the run has ended. The writer calls it
    // after every link.
    virtual void processMessagesWithoutInput() = 0;

    // A folder's entries were read and its own files collected.
    virtual void folderWalked(const WalkCounts& soFar) = 0;
    // A folder could not be listed, or its path is past the system's limit: it adds
    // nothing and nothing below it is walked. The window stays silent about it, as the
    // tool always has; the command line names it.
    virtual void folderUnlisted(const std::string& path, const ListingFailure& failure) = 0;
    // The walk is over; the page is being written.
    virtual void pageWritingBegins() = 0;
    // A file got its link in the page; the name is in code-page bytes, as the page
    // shows it (decoded when it is not text of the code page).
    virtual void fileListed(const std::string& name) = 0;
    // A file's title could not be read: its link carries "なし". The reason is the
    // system's, for logs and the command line; the window shows its own message.
    virtual void titleUnreadable(const std::string& path, const std::string& reason) = 0;
    // The page was saved at path.
    virtual void pageSaved(const std::string& path) = 0;
    // The page could not be saved at path; an existing page there is left as it was.
    virtual void pageNotSaved(const std::string& path, const std::string& reason) = 0;
};

} // namespace yoriyori
