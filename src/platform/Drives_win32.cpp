#include "Drives.h"

#include "AnsiString.h"
#include "WidePath_win32.h"

#include <windows.h>

namespace yoriyori {

namespace {

// The drive's own current folder, which Windows keeps per drive; the root when it has none.
// Written as the current folder is: no trailing backslash except at the root (some systems
// give one).
std::wstring currentFolderOf(const std::wstring& root)
{
    std::wstring folder = fullPathOf(root.substr(0, 2));
    if (folder.size() < root.size() || folder.compare(0, 2, root, 0, 2) != 0) return root;
    if (folder.size() > root.size() && folder.back() == L'\\') folder.pop_back();
    return folder;
}

// Only fixed and RAM disks are asked for their label: asking a removable or optical
// drive would spin it up, or fail when no medium is in it.
std::wstring volumeNameOf(const std::wstring& root)
{
    const UINT type = GetDriveTypeW(root.c_str());
    if (type != DRIVE_FIXED && type != DRIVE_RAMDISK) return {};
    wchar_t label[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0)) return {};
    return label;
}

} // namespace

std::vector<Drive> listDrives()
{
    std::wstring buffer(MAX_PATH, L'\0');
    DWORD n = GetLogicalDriveStringsW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n > buffer.size()) {
        buffer.assign(n, L'\0');
        n = GetLogicalDriveStringsW(static_cast<DWORD>(buffer.size()), buffer.data());
    }
    buffer.resize(n <= buffer.size() ? n : 0);

    std::vector<Drive> drives;
    for (std::size_t start = 0; start < buffer.size();) {
        const std::size_t end = buffer.find(L'\0', start);
        const std::wstring root = buffer.substr(start, end - start);
        start = end == std::wstring::npos ? buffer.size() : end + 1;
        if (root.size() < 2 || root[1] != L':' || root[0] > 0x7F) continue;
        const char letter = ansi::asciiLower(static_cast<char>(root[0]));
        drives.push_back(Drive {narrowName(root), std::string {letter, ':'}, narrowName(volumeNameOf(root)),
                                narrowName(currentFolderOf(root))});
    }
    return drives;
}

} // namespace yoriyori
