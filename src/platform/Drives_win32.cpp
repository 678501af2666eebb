#include "Drives.h"

#include "AnsiString.h"

#include <cctype>
#include <windows.h>

namespace yoriyori {

namespace {

// The drive's own current folder, which Windows keeps per drive; the root when it has none.
// Written as the current folder is: no trailing backslash except at the root (some systems
// give one, and a CP932 name may end in a trail byte 0x5C that is none).
std::string currentFolderOf(const CodePage& cp, const std::string& root)
{
    const std::string drive = root.substr(0, 2);
    char buffer[MAX_PATH] = {};
    const DWORD n = GetFullPathNameA(drive.c_str(), MAX_PATH, buffer, nullptr);
    if (n == 0 || n >= MAX_PATH) return root;
    std::string folder(buffer, n);
    if (folder.size() > root.size() && ansi::endsWithChar(cp, folder, '\\')) folder.pop_back();
    return folder;
}

// Only fixed and RAM disks are asked for their label: asking a removable or optical
// drive would spin it up, or fail when no medium is in it.
std::string volumeNameOf(const std::string& root)
{
    const UINT type = GetDriveTypeA(root.c_str());
    if (type != DRIVE_FIXED && type != DRIVE_RAMDISK) return {};
    char label[MAX_PATH + 1] = {};
    if (!GetVolumeInformationA(root.c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0)) return {};
    return label;
}

} // namespace

std::vector<Drive> listDrives()
{
    std::string buffer(MAX_PATH, '\0');
    DWORD n = GetLogicalDriveStringsA(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n > buffer.size()) {
        buffer.assign(n, '\0');
        n = GetLogicalDriveStringsA(static_cast<DWORD>(buffer.size()), buffer.data());
    }
    buffer.resize(n <= buffer.size() ? n : 0);

    const CodePage cp = CodePage::active();
    std::vector<Drive> drives;
    for (std::size_t start = 0; start < buffer.size();) {
        const std::size_t end = buffer.find('\0', start);
        const std::string root = buffer.substr(start, end - start);
        start = end == std::string::npos ? buffer.size() : end + 1;
        if (root.size() < 2 || root[1] != ':') continue;
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(root[0])));
        drives.push_back(Drive {root, std::string {letter, ':'}, volumeNameOf(root), currentFolderOf(cp, root)});
    }
    return drives;
}

} // namespace yoriyori
