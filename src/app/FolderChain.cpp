/*
 * Splits a folder path into its root and the folders below it, each paired with its full path.
 */
#include "FolderChain.h"

#include "AnsiString.h"

namespace yoriyori {

std::vector<ChainFolder> folderChain(const CodePage& cp, PathStyle style, const std::string& folder)
{
    const std::string separator(1, separatorOf(style));
    std::size_t end = ansi::pos(cp, folder, separator);
    if (end == ansi::npos) return {{folder, folder}};
    const std::string root = folder.substr(0, end + 1);
    std::vector<ChainFolder> chain {{root, root}};
    for (std::size_t start = end + 1; start < folder.size(); start = end + 1) {
        end = ansi::pos(cp, folder, separator, start);
        if (end == ansi::npos) end = folder.size();
        // An empty part between doubled separators is skipped: /a//b gives /, /a and /a//b.
        if (end > start) chain.push_back({folder.substr(start, end - start), folder.substr(0, end)});
    }
    return chain;
}

} // namespace yoriyori
