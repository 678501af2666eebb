#pragma once

#include "EngineHost.h"

#include <functional>
#include <string>
#include <vector>

namespace yoriyori::test {

// A run's host without a window: it answers from its fields and records what it is
// told.
class RecordingHost : public EngineHost {
public:
    KindSelection kinds;
    bool titles = false;
    std::string output = "list.html";
    // Runs at every message-pump call, to act "during" a walk.
    std::function<void()> onPump;
    // Runs when the page writing begins, to act between the walk and the page.
    std::function<void()> onPageWriting;

    int pumpCalls = 0;
    // For each call of the input-free pump, how many files had been listed by then.
    std::vector<std::size_t> filesListedAtInputFreePump;
    std::vector<WalkCounts> walked;
    int pageWritings = 0;
    std::vector<std::string> fileNames;
    std::vector<std::string> unreadableTitles; // the paths, in the order told
    std::vector<std::string> unlistedFolders;  // the paths, in the order told
    std::vector<std::string> savedPages;
    std::vector<std::string> unsavedPages;

    KindSelection selectedKinds() override { return kinds; }
    bool titlesWanted() override { return titles; }
    std::string outputName() override { return output; }
    void processMessages() override
    {
        ++pumpCalls;
        if (onPump) onPump();
    }
    void processMessagesWithoutInput() override { filesListedAtInputFreePump.push_back(fileNames.size()); }
    void folderWalked(const WalkCounts& soFar) override { walked.push_back(soFar); }
    void folderUnlisted(const std::string& path, const FolderFailure&) override { unlistedFolders.push_back(path); }
    void pageWritingBegins() override
    {
        ++pageWritings;
        if (onPageWriting) onPageWriting();
    }
    void fileListed(std::string_view name) override { fileNames.emplace_back(name); }
    void titleUnreadable(const std::string& path, const std::string&) override { unreadableTitles.push_back(path); }
    void pageSaved(const std::string& path) override { savedPages.push_back(path); }
    void pageNotSaved(const std::string& path, const std::string&) override { unsavedPages.push_back(path); }
};

} // namespace yoriyori::test
