/*
 * Answers a run's questions from the parsed arguments and reports its events on one error stream,
 * which messages and the progress line share. The walk keeps the number of files found, which then
 * serves as the total while the page is written. A message clears the progress line before it is
 * written, and the next progress update draws the line again.
 */
#include "CommandLineHost.h"

#include "MessageText.h"
#include "PageMessages.h"
#include "Terminal.h"
#include "UnicodeText.h"

#include <string>

namespace yoriyori {

// The arguments and the code page are kept by reference, so both must outlive this object.
CommandLineHost::CommandLineHost(const PageArguments& arguments, const CodePage& cp, std::FILE* errors,
                                 bool showProgress, std::function<ProgressLine::Clock::time_point()> now)
    : arguments_(arguments),
      cp_(cp),
      errors_(errors),
      walkProgress_(encodeText(cp, message::inUserLanguage(message::kWalkProgress))),
      pageProgress_(encodeText(cp, message::inUserLanguage(message::kPageProgress)))
{
    // Without progress the optional stays empty, which is why its uses test it first.
    if (showProgress)
        progress_.emplace([errors](const std::string& bytes) { writeBytes(errors, bytes); }, std::move(now));
}

KindSelection CommandLineHost::selectedKinds() { return arguments_.kinds; }

bool CommandLineHost::titlesWanted() { return arguments_.titles; }

std::string CommandLineHost::outputName() { return arguments_.outputName; }

// Nothing waits to be handled: the command line has no window.
void CommandLineHost::processMessages() {}

void CommandLineHost::processMessagesWithoutInput() {}

void CommandLineHost::folderWalked(const WalkCounts& soFar)
{
    // Assigned, not added: the counts passed in are running totals.
    filesFound_ = soFar.files;
    if (progress_) progress_->update(message::withNumbers(walkProgress_.c_str(), soFar.folders, soFar.files));
}

void CommandLineHost::folderUnlisted(const std::string& path, const FolderFailure& failure)
{
    // The flags are tested in this order, so a path that is too long is reported as such even if
    // resourcesExhausted is set too.
    const message::ToolMessage& told = failure.pathTooLong          ? message::kFolderPathTooLong
                                       : failure.resourcesExhausted ? message::kFolderShortOfResources
                                                                    : message::kFolderNotRead;
    report(message::inUserLanguage(told), path, failure.reason);
}

// Restarts the count for the page, so that its first file is shown as 1, for example "Page: file 1
// of 40".
void CommandLineHost::pageWritingBegins() { filesListed_ = 0; }

void CommandLineHost::fileListed(std::string_view)
{
    ++filesListed_;
    if (progress_) progress_->update(message::withNumbers(pageProgress_.c_str(), filesListed_, filesFound_));
}

void CommandLineHost::titleUnreadable(const std::string& path, const std::string& reason)
{
    report(message::inUserLanguage(message::kFileNotOpened), path, reason);
}

void CommandLineHost::pageSaved(const std::string&) { endProgress(); }

void CommandLineHost::pageNotSaved(const std::string& path, const std::string& reason)
{
    report(message::inUserLanguage(message::kPageNotSaved), path, reason);
}

void CommandLineHost::report(const char* message, const std::string& path, const std::string& reason)
{
    // Without this the message would start in the middle of the progress text, since that line
    // ends without a newline.
    endProgress();
    // The reason of a failed open or save holds the path too.
    const std::string line = encodeText(cp_, std::string("yoriyori-page: ") + message) + " " + messageText(cp_, path) +
                             " (" + messageText(cp_, reason) + ")\n";
    writeBytes(errors_, line);
}

void CommandLineHost::endProgress()
{
    if (progress_) progress_->clear();
}

} // namespace yoriyori
