// yoriyori-page: the link page from the command line, for scripts and for machines
// without a display. The page is the one the window writes for the same choices.
#include "CommandLine.h"
#include "CommandLineHost.h"
#include "CurrentFolder.h"
#include "LinkPageRun.h"
#include "MessageText.h"
#include "OpenFileLimit.h"
#include "PageArguments.h"
#include "PageFolder.h"
#include "PageMessages.h"
#include "Terminal.h"
#include "UnicodeText.h"
#include "UserLocale.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

using namespace yoriyori;

namespace {

constexpr int kSaved = 0;
constexpr int kNotSaved = 1;
constexpr int kUsageError = 2;
constexpr int kSavedIncomplete = 3;

// "yoriyori-page: " and the message in the user's language, in cp's bytes.
std::string toldLine(const CodePage& cp, const message::ToolMessage& message)
{
    return encodeText(cp, std::string("yoriyori-page: ") + message::inUserLanguage(message));
}

// The message, the argument and, when there is one, why it cannot be used (cp's bytes).
int usageError(const CodePage& cp, const UsageError& error, const std::string& reason = {})
{
    std::string line = encodeText(cp, "yoriyori-page: " + error.message);
    if (!error.argument.empty()) line += ": " + messageText(cp, error.argument);
    if (!reason.empty()) line += " (" + reason + ")";
    writeBytes(stderr, line + "\n" + encodeText(cp, message::inUserLanguage(message::kSeeHelp)));
    return kUsageError;
}

// The folder as the window's folder list has it once opened there: the path the
// system reports as the current folder, so that the page names it the same way.
// FolderError, with the system's reason, when it cannot be entered.
std::string openedFolder(const std::string& folder, const std::string& startFolder)
{
    enterFolder(folder);
    std::string opened = currentFolder();
    moveCurrentFolder(startFolder);
    if (opened.empty()) throw FolderError(message::inUserLanguage(message::kFolderPathUnknown));
    return opened;
}

// Writes a text of --help or --version; when standard output cannot take it, says so
// and fails.
int showText(const CodePage& cp, const std::string& text)
{
    if (writeBytes(stdout, encodeText(cp, text))) return kSaved;
    const std::string reason = std::strerror(errno);
    writeBytes(stderr, toldLine(cp, message::kStandardOutputNotWritten) + " (" + reason + ")\n");
    return kNotSaved;
}

int makePage(const PageArguments& arguments, EngineEnvironment environment)
{
    const CodePage& cp = environment.codePage;
    // The page goes where the tool was started, as the window saves it.
    const std::string startFolder = currentFolder();
    if (startFolder.empty()) {
        writeBytes(stderr, toldLine(cp, message::kCurrentFolderUnknown) + "\n");
        return kNotSaved;
    }
    const std::string asked = arguments.folder.value_or(startFolder);
    std::string folder;
    try {
        folder = openedFolder(asked, startFolder);
    } catch (const FolderError& e) {
        return usageError(cp, {message::inUserLanguage(message::kFolderNotOpened), asked}, encodeText(cp, e.what()));
    }

    CommandLineHost host(arguments, cp, stderr, isTerminal(stderr));
    const RunReport report = runLinkPage(host, environment, folder,
                                         pageFolderFor(cp, environment.pathStyle, arguments.outputName, startFolder));
    if (!report.saved()) return kNotSaved;
    if (!report.complete()) {
        writeBytes(stderr, toldLine(cp, message::kPageIncomplete) + "\n");
        return kSavedIncomplete;
    }
    // A folder unreadable for its own sake (access denied, gone): the page holds all there
    // was to read, but not the whole tree, which a script must hear of, as from find.
    return report.unlistedFolders.empty() ? kSaved : kSavedIncomplete;
}

} // namespace

int main(int argc, char** argv)
{
    adoptUserLocale();
    raiseOpenFileLimit();
    // What becomes of the messages never decides whether the page is saved.
    guardStandardStreams();
    const CodePage cp = CodePage::active();
    try {
        const PageArguments arguments = parsePageArguments(commandLineArguments(argc, argv));
        if (arguments.error) return usageError(cp, *arguments.error);
        switch (arguments.action) {
        case PageArguments::Action::ShowHelp: return showText(cp, pageUsageText());
        case PageArguments::Action::ShowVersion:
            return showText(cp, std::string(message::inUserLanguage(message::kPageVersion)) + YORIYORI_VERSION "\n");
        case PageArguments::Action::MakePage: return makePage(arguments, EngineEnvironment::native());
        }
    } catch (const std::bad_alloc&) {
        // What unwinding freed is enough to say so.
        writeBytes(stderr, toldLine(cp, message::kOutOfMemory) + "\n");
    } catch (const std::exception& e) {
        // Only a failing system gets here; no page was saved.
        writeBytes(stderr, "yoriyori-page: " + messageText(cp, e.what()) + "\n");
    }
    return kNotSaved;
}
