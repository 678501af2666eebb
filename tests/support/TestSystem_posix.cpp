/*
 * Supplies the expectations that hold on POSIX, with failure reasons taken from strerror so that
 * they match the C library's wording.
 */
#include "TestSystem.h"

#include <cerrno>
#include <cstring>

namespace yoriyori::test {

EngineEnvironment realFilesEnvironment(const std::string& posixLocale)
{
    EngineEnvironment env = EngineEnvironment::native();
    env.codePage = CodePage::utf8();
    env.collator = WordSortCollator(posixLocale, CodePage::utf8());
    return env;
}

// A missing file and a missing folder on the way both give ENOENT, so the parameter makes no
// difference.
std::string notFoundReason(bool) { return std::strerror(ENOENT); }

std::vector<UnsavableTarget> unsavableTargets()
{
    return {{"list.html", std::strerror(EACCES)},
            {"", std::strerror(EISDIR)},
            {"folder.html", std::strerror(EISDIR)},
            {"missing/list.html", std::strerror(ENOENT)}};
}

// ".." is resolved from the link's own folder, so "a/back" leads to the root, but a link two
// folders deep would not.
void linkBackToTheRoot(const TempTree& tree, const std::string& linkName) { tree.link(linkName, ".."); }

std::string awkwardFolderName() { return "\xff\xfe-not-utf8"; }

bool namesKeepTrailingBlanks() { return true; }

bool undeclaredBytesCanBeEucJp() { return true; }

} // namespace yoriyori::test
