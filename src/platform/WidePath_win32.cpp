/*
 * Turns the tool's byte paths into what wide file calls accept, and system names back into bytes.
 * widePath runs the chain: decode, join to the folder the tool keeps, and only for long results
 * resolve and prefix.
 */
#include "WidePath_win32.h"

#include "CodePage.h"
#include "ForeignChar.h"

#include <windows.h>

namespace yoriyori {

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// "\\server\share", "\\?\..." and "\\.\..." are absolute; so is "C:\...". "C:x" is
// relative to drive C's own current folder, which only the system knows.
bool startsFromRootOrDrive(const std::wstring& path)
{
    return (!path.empty() && isSeparator(path[0])) || (path.size() >= 2 && path[1] == L':');
}

} // namespace

std::wstring longPathForm(const std::wstring& full)
{
    // Tested before the plain "\\" case, which these prefixes match as well.
    if (full.rfind(L"\\\\?\\", 0) == 0 || full.rfind(L"\\\\.\\", 0) == 0) return full;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::wstring wideName(std::string_view bytes)
{
    const std::u16string text = nameToUtf16(CodePage::active(), bytes);
    return std::wstring(text.begin(), text.end());
}

std::string narrowName(std::wstring_view name)
{
    return nameFromUtf16(CodePage::active(),
                         std::u16string_view(reinterpret_cast<const char16_t*>(name.data()), name.size()));
}

std::wstring fullPathOf(const std::wstring& path)
{
    // Asked with too small a buffer, the call gives the size it needs, terminator included.
    std::wstring full(MAX_PATH, L'\0');
    // Repeats because the current folder may change between two calls, and with it the size
    // needed. On success n leaves out the terminator, so it is below the buffer's size; on failure
    // the path comes back as it was.
    for (;;) {
        const DWORD n = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (n == 0) return path;
        if (n < full.size()) {
            full.resize(n);
            return full;
        }
        full.resize(n);
    }
}

std::wstring joinedToCurrentFolder(std::wstring path)
{
    if (path.empty()) return path;
    const bool relative = !startsFromRootOrDrive(path);
    // One leading separator means the root of the current drive; two mean a server or device.
    const bool onCurrentDrive = isSeparator(path[0]) && (path.size() == 1 || !isSeparator(path[1]));
    if (!relative && !onCurrentDrive) return path;
    const std::wstring base = longCurrentFolder();
    if (base.empty()) return path;
    // With base "C:\deep", "a" becomes "C:\deep\a" and "\a" becomes "C:\a".
    return relative ? base + L"\\" + path : base.substr(0, 2) + path;
}

std::wstring widePath(std::string_view path)
{
    const std::wstring wide = joinedToCurrentFolder(wideName(path));
    if (wide.size() < kClassicPathLimit) return wide;
    // The "\\?\" form turns off the system's own handling of "." and "/", so the path must be
    // resolved first.
    return longPathForm(fullPathOf(wide));
}

} // namespace yoriyori
