#include "LinkPageRun.h"

#include "DirectoryPath.h"
#include "FileAccess.h"
#include "page/LinkPageWriter.h"
#include "titles/TitleReader.h"
#include "walk/FileCollector.h"
#include "walk/FileGroup.h"
#include "workers/SideTask.h"

#include <exception>
#include <utility>

namespace yoriyori {

namespace {

// The run itself; fileList, when given, gets the window's list of the groups, and
// htmlList the page once it is saved or has failed to be.
RunReport run(EngineHost& host, const EngineEnvironment& environment, const std::string& folder,
              const std::string& outDir, TStringList* fileList, PageBuffer* htmlList)
{
    RunReport report;
    std::vector<FileGroup> groups;
    FileCollector collector(host, environment);
    WalkCounts walked;
    try {
        walked = collector.collect(directoryPath(environment.codePage, environment.pathStyle, folder), groups);
    } catch (...) {
        // The window keeps what the walk had collected.
        if (fileList) *fileList = fileListOf(groups);
        throw;
    }
    report.unlistedFolders = collector.unlisted();
    report.foldersWalked = walked.folders;
    report.groups = walked.groups;

    // The window's list of the groups is made beside the page, and the groups are freed
    // beside the save; on the run's thread only when it has no workers. The window keeps
    // the page itself as its list of the page's lines.
    const bool beside = environment.readAheadWorkers > 0;
    SideTask listing(beside, [&] {
        if (!fileList) return;
        *fileList = fileListOf(groups);
        fileList->Add(std::string(kGroupMarker));
    });

    host.pageWritingBegins();
    TitleReader titles(host);
    PageBuffer page;
    report.links = LinkPageWriter(host, environment, titles).render(groups, page);
    report.unreadableTitles = titles.unreadable();
    listing.wait();
    SideTask freeing(beside, [done = std::move(groups)]() mutable { done = {}; });

    // The name is read only now: a change made during the walk applies to this page.
    report.pagePath = outDir + host.outputName();
    try {
        replaceFile(report.pagePath, page.text());
    } catch (const std::exception& e) {
        report.saveFailure = e.what();
    }
    if (htmlList) *htmlList = std::move(page);
    freeing.wait();
    if (report.saved())
        host.pageSaved(report.pagePath);
    else
        host.pageNotSaved(report.pagePath, *report.saveFailure);
    return report;
}

} // namespace

RunReport runLinkPage(EngineHost& host, const EngineEnvironment& environment, const std::string& folder,
                      const std::string& outDir)
{
    return run(host, environment, folder, outDir, nullptr, nullptr);
}

RunReport runLinkPage(EngineHost& host, const EngineEnvironment& environment, const std::string& folder,
                      const std::string& outDir, TStringList& fileList, PageBuffer& htmlList)
{
    return run(host, environment, folder, outDir, &fileList, &htmlList);
}

} // namespace yoriyori
