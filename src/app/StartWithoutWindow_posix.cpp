/*
 * Decides, before any Qt object is needed, whether the program can answer on a standard stream and
 * end. The arguments are searched for help, then for version, and after that the environment is
 * checked for a display. An answer is encoded for the active code page and yields an exit status;
 * an empty result tells the caller to go on to the window.
 */
#include "StartWithoutWindow.h"

#include "CodePage.h"
#include "Terminal.h"
#include "ToolMessages.h"
#include "UnicodeText.h"
#include "WindowDisplay_posix.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace yoriyori {

namespace {

// What yoriyori answers, in the user's language.
constexpr message::ToolMessage kUsage {
    "使い方: yoriyori [-h | --help] [-V | --version]\n"
    "ヨリヨリヨーリーのウィンドウを開きます。ウィンドウなしでページを作るのは yoriyori-page です。\n",
    "Usage: yoriyori [-h | --help] [-V | --version]\n"
    "Opens the window that makes a link page of a folder tree. yoriyori-page makes the same page without a "
    "window.\n"};
constexpr message::ToolMessage kVersion {"yoriyori (ヨリヨリヨーリー) " YORIYORI_VERSION "\n",
                                         "yoriyori " YORIYORI_VERSION "\n"};
constexpr message::ToolMessage kNoDesktop {
    "yoriyori: ウィンドウを開くにはデスクトップが必要です（DISPLAY も WAYLAND_DISPLAY もありません）。"
    "デスクトップがなくても、同じページは yoriyori-page で作れます。\n",
    "yoriyori: the window needs a desktop (neither DISPLAY nor WAYLAND_DISPLAY is set). yoriyori-page makes the "
    "same page without one.\n"};

bool asked(int argc, char** argv, std::string_view shortForm, std::string_view longForm)
{
    // Starts at 1 to pass over the program name. A string_view on one side makes == compare the
    // characters, not the pointers.
    for (int i = 1; i < argc; ++i)
        if (argv[i] == shortForm || argv[i] == longForm) return true;
    return false;
}

// Writes the text in the user's language (UTF-8) in the active code page; status, or 1
// when the stream could not take it.
int answer(std::FILE* stream, const message::ToolMessage& text, int status)
{
    return writeBytes(stream, encodeText(CodePage::active(), message::inUserLanguage(text))) ? status : 1;
}

} // namespace

std::optional<int> answerWithoutWindow(int argc, char** argv)
{
    // Help is looked for first, so "-V -h" prints the help. Both come before the display check, so
    // they also work where no desktop is running.
    if (asked(argc, argv, "-h", "--help")) return answer(stdout, kUsage, 0);
    if (asked(argc, argv, "-V", "--version")) return answer(stdout, kVersion, 0);
    if (!windowDisplayAvailable([](const char* name) { return std::getenv(name); }))
        return answer(stderr, kNoDesktop, 1);
    // Arguments other than these four do not stop the start.
    return std::nullopt;
}

} // namespace yoriyori
