// Character-aware search and path splitting in CP932 and UTF-8.
#include "AnsiString.h"
#include "FuzzInput.h"

#include <cstdlib>

using namespace yoriyori;

namespace {

// Walks whole characters from the start, since a byte alone does not tell whether it begins a
// character. In a text starting with a two-byte character, at = 1 is passed over from 0 to 2 and
// gives false. at must not exceed the text's size.
bool isBoundary(const CodePage& cp, std::string_view text, std::size_t at)
{
    std::size_t i = 0;
    while (i < at) i += cp.charLength(text, i);
    return i == at;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const CodePage cp = input.codePage();
    const std::string separators = input.byte() % 2 ? "\\:" : "/";
    const std::string needle = input.piece();
    const std::string path = input.rest();

    const std::size_t hit = ansi::pos(cp, path, needle);
    if (hit != ansi::npos) {
        if (path.compare(hit, needle.size(), needle) != 0 || !isBoundary(cp, path, hit)) std::abort();
        // Nothing earlier on a boundary matches.
        for (std::size_t i = 0; i < hit; i += cp.charLength(path, i))
            if (path.compare(i, needle.size(), needle) == 0) std::abort();
    }

    const std::string dir = ansi::fileDir(cp, path, separators);
    const std::string name = ansi::fileName(cp, path, separators);
    const std::string ext = ansi::fileExt(cp, path, separators);
    // The directory keeps its trailing separator, so the two parts join without adding one.
    if (dir + name != path) std::abort();
    if (!isBoundary(cp, path, dir.size())) std::abort();
    // The size comparison comes first because the subtraction after it would wrap around for an
    // extension longer than the name.
    if (ext.size() > name.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) std::abort();
    if (!ext.empty() && ext[0] != '.') std::abort();
    if (ansi::lastDelimiter(cp, name, separators) != ansi::npos) std::abort();

    const std::string slashed = ansi::replaceChar(cp, path, '\\', '/');
    if (slashed.size() != path.size()) std::abort();
    // Only one-byte characters are checked: in CP932 the second byte of a character can equal a
    // backslash without being one.
    for (std::size_t i = 0; i < path.size(); i += cp.charLength(path, i))
        if (cp.charLength(path, i) == 1 && path[i] == '\\' && slashed[i] != '/') std::abort();
    if (ansi::lowerCase(cp, path).size() != path.size()) std::abort();
    return 0;
}
