#include "TestSystem.h"

#include "Junction_win32.h"
#include "SystemMessage_win32.h"
#include "UnicodeText.h"

#include <windows.h>

namespace yoriyori::test {

EngineEnvironment realFilesEnvironment(const std::string&) { return EngineEnvironment::native(); }

std::string notFoundReason(bool folderMissing)
{
    return ": " + systemMessageBytesFor(folderMissing ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND);
}

// The tool refuses what it must not replace before any call fails.
std::vector<UnsavableTarget> unsavableTargets()
{
    const auto step = [](std::string_view words) { return " " + encodeText(CodePage::active(), words); };
    return {{"list.html", step("は読み取り専用です")},
            {"", step("はファイルの名前ではありません")},
            {"folder.html", step("はフォルダーです")},
            {"missing\\list.html", notFoundReason(true)}};
}

void linkBackToTheRoot(const TempTree& tree, const std::string& linkName)
{
    // Wine makes no junctions; the folder it leaves goes again.
    if (!makeJunction(tree.path(linkName), tree.root())) RemoveDirectoryA(tree.path(linkName).c_str());
}

std::string awkwardFolderName() { return "\x83\x5c"; }

bool namesKeepTrailingBlanks() { return false; }

bool undeclaredBytesCanBeEucJp() { return false; }

} // namespace yoriyori::test
