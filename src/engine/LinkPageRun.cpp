#include "LinkPageRun.h"

#include "DirectoryPath.h"
#include "FileCollector.h"
#include "LinkPageWriter.h"
#include "ReadAhead.h"
#include "TitleReader.h"

#include <exception>

namespace yoriyori {

RunReport runLinkPage(EngineHost& host, const EngineEnvironment& environment, const std::string& folder,
                      const std::string& outDir)
{
    TStringList fileList;
    TStringList htmlList;
    return runLinkPage(host, environment, folder, outDir, fileList, htmlList);
}

RunReport runLinkPage(EngineHost& host, const EngineEnvironment& environment, const std::string& folder,
                      const std::string& outDir, TStringList& fileList, TStringList& htmlList)
{
    RunReport report;
    // One read-ahead for the walk and the page: its heads follow the list the walk fills.
    const ReadAhead ahead(environment, fileList);

    fileList.Clear();
    FileCollector collector(host, environment);
    const WalkCounts walked =
        collector.collect(directoryPath(environment.codePage, environment.pathStyle, folder), fileList);
    report.unlistedFolders = collector.unlisted();
    report.foldersWalked = walked.folders;
    report.groups = walked.groups;

    host.pageWritingBegins();
    TitleReader titles(host, environment, ahead.titles());
    report.links = LinkPageWriter(host, environment, titles).render(fileList, htmlList);
    report.unreadableTitles = titles.unreadable();

    // The name is read only now: a change made during the walk applies to this page.
    report.pagePath = outDir + host.outputName();
    try {
        htmlList.SaveToFile(report.pagePath);
    } catch (const std::exception& e) {
        report.saveFailure = e.what();
    }
    if (report.saved())
        host.pageSaved(report.pagePath);
    else
        host.pageNotSaved(report.pagePath, *report.saveFailure);
    return report;
}

} // namespace yoriyori
