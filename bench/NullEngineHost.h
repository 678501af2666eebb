/*
 * Answers the engine's questions with fixed values and drops its notices; only the wish for titles
 * is chosen, at construction.
 */
#pragma once

#include "EngineHost.h"

namespace yoriyori::bench {

// A host without a window: HTML kind only, output "list.html", told nothing.
class NullEngineHost : public EngineHost {
public:
    explicit NullEngineHost(bool titles = false) : titles_(titles) {}

    KindSelection selectedKinds() override
    {
        KindSelection kinds;
        kinds.html = true;
        return kinds;
    }
    bool titlesWanted() override { return titles_; }
    std::string outputName() override { return "list.html"; }
    // Both pumps return at once, so a run's time holds no event handling.
    void processMessages() override {}
    void processMessagesWithoutInput() override {}
    void folderWalked(const WalkCounts&) override {}
    void pageWritingBegins() override {}
    void fileListed(const std::string&) override {}
    void titleUnreadable(const std::string&, const std::string&) override {}
    void pageSaved(const std::string&) override {}
    // A failed save leaves no trace here, so a caller has to look at the output itself.
    void pageNotSaved(const std::string&, const std::string&) override {}

private:
    bool titles_;
};

} // namespace yoriyori::bench
