#pragma once

#include "EngineEnvironment.h"
#include "EngineHost.h"
#include "FileCollector.h"
#include "TStringList.h"
#include "TitleReader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace yoriyori {

// What one run did, for the front end to present.
struct RunReport {
    // Where the page was saved, or was to be saved: OutDir followed by the output name.
    std::string pagePath;
    // The system's reason when the page could not be saved.
    std::optional<std::string> saveFailure;
    // In page order.
    std::vector<UnreadableTitle> unreadableTitles;
    // What the walk could not read, in walk order.
    std::vector<UnlistedFolder> unlistedFolders;
    std::size_t foldersWalked = 0;
    std::size_t groups = 0;
    std::size_t links = 0;

    bool saved() const { return !saveFailure; }
};

// One run, from the chosen folder to the saved page: walks folder (given with or
// without its trailing separator), writes the page of what it collected and saves it
// as outDir followed by the host's output name, telling the host as it goes. The run
// stops and joins its read-ahead's workers before it returns, also when it is left by
// an exception.
RunReport runLinkPage(EngineHost& host, const EngineEnvironment& environment, const std::string& folder,
                      const std::string& outDir);

// The same, keeping the run's lists, as the window does: fileList is replaced by the
// collected groups and the end marker, htmlList by the page's lines.
RunReport runLinkPage(EngineHost& host, const EngineEnvironment& environment, const std::string& folder,
                      const std::string& outDir, TStringList& fileList, TStringList& htmlList);

} // namespace yoriyori
