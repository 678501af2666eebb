#include "StartWithoutWindow.h"

#include "CodePage.h"
#include "Terminal.h"
#include "UnicodeText.h"
#include "WindowDisplay_posix.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace yoriyori {

namespace {

bool asked(int argc, char** argv, std::string_view shortForm, std::string_view longForm)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] == shortForm || argv[i] == longForm) return true;
    return false;
}

// Writes a text of the tool (UTF-8) in the active code page; status, or 1 when the
// stream could not take it.
int answer(std::FILE* stream, std::string_view text, int status)
{
    return writeBytes(stream, encodeText(CodePage::active(), text)) ? status : 1;
}

} // namespace

std::optional<int> answerWithoutWindow(int argc, char** argv)
{
    if (asked(argc, argv, "-h", "--help"))
        return answer(stdout,
                      "使い方: yoriyori [-h | --help] [-V | --version]\n"
                      "ヨリヨリヨーリーのウィンドウを開きます。ウィンドウなしでページを作るのは yoriyori-page です。\n",
                      0);
    if (asked(argc, argv, "-V", "--version"))
        return answer(stdout, "yoriyori (ヨリヨリヨーリー) " YORIYORI_VERSION "\n", 0);
    if (!windowDisplayAvailable([](const char* name) { return std::getenv(name); }))
        return answer(
            stderr,
            "yoriyori: ウィンドウを開くにはデスクトップが必要です（DISPLAY も WAYLAND_DISPLAY もありません）。"
            "デスクトップがなくても、同じページは yoriyori-page で作れます。\n",
            1);
    return std::nullopt;
}

} // namespace yoriyori
