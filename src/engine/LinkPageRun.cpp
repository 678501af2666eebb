#include "LinkPageRun.h"

#include "DirectoryPath.h"
#include "FileCollector.h"
#include "LinkPageWriter.h"
#include "ReadAhead.h"
#include "TitleReader.h"

#include <exception>

namespace yoriyori {

namespace {

// Passes everything on to the front end's host and keeps the unreadable titles for
// the report.
class ReportingHost final : public EngineHost {
public:
    ReportingHost(EngineHost& host, RunReport& report) : host_(host), report_(report) {}

    KindSelection selectedKinds() override { return host_.selectedKinds(); }
    bool titlesWanted() override { return host_.titlesWanted(); }
    std::string outputName() override { return host_.outputName(); }
    void processMessages() override { host_.processMessages(); }
    void processMessagesWithoutInput() override { host_.processMessagesWithoutInput(); }
    void folderWalked(const WalkCounts& soFar) override { host_.folderWalked(soFar); }
    void pageWritingBegins() override { host_.pageWritingBegins(); }
    void fileListed(const std::string& name) override { host_.fileListed(name); }
    void titleUnreadable(const std::string& path, const std::string& reason) override
    {
        report_.unreadableTitles.push_back({path, reason});
        host_.titleUnreadable(path, reason);
    }
    void pageSaved(const std::string& path) override { host_.pageSaved(path); }
    void pageNotSaved(const std::string& path, const std::string& reason) override { host_.pageNotSaved(path, reason); }

private:
    EngineHost& host_;
    RunReport& report_;
};

} // namespace

RunReport runLinkPage(EngineHost& host, EngineEnvironment& environment, const std::string& folder,
                      const std::string& outDir)
{
    TStringList fileList;
    TStringList htmlList;
    return runLinkPage(host, environment, folder, outDir, fileList, htmlList);
}

RunReport runLinkPage(EngineHost& frontEnd, EngineEnvironment& environment, const std::string& folder,
                      const std::string& outDir, TStringList& fileList, TStringList& htmlList)
{
    RunReport report;
    ReportingHost host(frontEnd, report);
    // One read-ahead for the walk and the page: its heads follow the list the walk fills.
    const ReadAhead ahead(environment, fileList);

    fileList.Clear();
    const WalkCounts walked = FileCollector(host, environment)
                                  .collect(directoryPath(environment.codePage, environment.pathStyle, folder), fileList);
    report.foldersWalked = walked.folders;
    report.groups = walked.groups;

    host.pageWritingBegins();
    TitleReader titles(host, environment, ahead.titles());
    report.links = LinkPageWriter(host, environment, titles).render(fileList, htmlList);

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
