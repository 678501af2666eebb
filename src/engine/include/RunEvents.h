#pragma once

#include "UnlistedFolder.h"
#include "WalkCounts.h"

#include <string>
#include <string_view>

namespace yoriyori {

// What a run tells its front end as it happens, in page order. Each event does nothing
// unless the front end has something to show of it.
class RunEvents {
public:
    virtual ~RunEvents() = default;

    // A folder's entries were read and its own files collected.
    virtual void folderWalked(const WalkCounts& /*soFar*/) {}
    // A folder could not be listed, or its path is past the system's limit: it adds
    // nothing and nothing below it is walked. The window stays silent about it, as the
    // tool always has; the command line names it.
    virtual void folderUnlisted(const std::string& /*path*/, const FolderFailure& /*failure*/) {}
    // The walk is over; the page is being written.
    virtual void pageWritingBegins() {}
    // A file got its link in the page; the name is in code-page bytes, as the page
    // shows it (decoded when it is not text of the code page).
    virtual void fileListed(std::string_view /*name*/) {}
    // A file's title could not be read: its link carries "なし". The reason is the
    // system's, for logs and the command line; the window shows its own message.
    virtual void titleUnreadable(const std::string& /*path*/, const std::string& /*reason*/) {}
    // The page was saved at path.
    virtual void pageSaved(const std::string& /*path*/) {}
    // The page could not be saved at path; an existing page there is left as it was.
    virtual void pageNotSaved(const std::string& /*path*/, const std::string& /*reason*/) {}
};

} // namespace yoriyori
