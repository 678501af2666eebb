#pragma once

#include "CodePage.h"
#include "EngineHost.h"
#include "PageArguments.h"
#include "ProgressLine.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace yoriyori {

// The command line as a run's host: the run's questions are answered from the
// arguments, what goes wrong is written to the error stream, and on a terminal a
// progress line shows the folders walked and the files found, then the files listed
// in the page.
class CommandLineHost : public EngineHost {
public:
    // now tells the progress line the time.
    CommandLineHost(const PageArguments& arguments, const CodePage& cp, std::FILE* errors, bool showProgress,
                    std::function<ProgressLine::Clock::time_point()> now = ProgressLine::Clock::now);

    KindSelection selectedKinds() override;
    bool titlesWanted() override;
    std::string outputName() override;
    void processMessages() override;
    void processMessagesWithoutInput() override;
    void folderWalked(const WalkCounts& soFar) override;
    void folderUnlisted(const std::string& path, const FolderFailure& failure) override;
    void pageWritingBegins() override;
    void fileListed(std::string_view name) override;
    void titleUnreadable(const std::string& path, const std::string& reason) override;
    void pageSaved(const std::string& path) override;
    void pageNotSaved(const std::string& path, const std::string& reason) override;

private:
    // One line "yoriyori-page: " + message (UTF-8) + " " + path + " (" + reason + ")",
    // the path and the reason with their control characters escaped.
    void report(const char* message, const std::string& path, const std::string& reason);
    void endProgress();

    const PageArguments& arguments_;
    const CodePage& cp_;
    std::FILE* errors_;
    std::optional<ProgressLine> progress_;
    // The two progress lines' texts in the user's language and the code page, taken once:
    // they are filled in after every folder and every file.
    std::string walkProgress_;
    std::string pageProgress_;
    std::size_t filesFound_ = 0;
    std::size_t filesListed_ = 0;
};

} // namespace yoriyori
