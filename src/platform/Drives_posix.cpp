/*
 * Builds the drive list from the mount table: the root folder first, then the mount that holds the
 * user's home and those under the usual media folders. The whole table is read before any mount is
 * picked, since the home's mount is the one with the longest folder containing it. A chosen mount
 * gets its label by matching its device against the links in /dev/disk/by-label. A label that
 * cannot be found stays empty and an unreadable table leaves just the root, without an error.
 */
#include "Drives.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <mntent.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace yoriyori {

namespace {

bool isMediaMount(const std::string& root)
{
    for (const char* prefix : {"/media/", "/mnt/", "/run/media/"})
        if (root.rfind(prefix, 0) == 0) return true;
    return false;
}

bool isInside(const std::string& folder, const std::string& root)
{
    // The root already ends in the separator, so the test below would fail for /home/u: it would
    // find h at index 1.
    if (root == "/") return !folder.empty() && folder.front() == '/';
    // The match must end at a separator: /home holds /home/u but not /homes/u, where the next
    // character is s.
    return folder.rfind(root, 0) == 0 && (folder.size() == root.size() || folder[root.size()] == '/');
}

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return "/";
}

std::string realPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// udev names a labelled volume's device in /dev/disk/by-label, with bytes such as the
// space written as \x20.
std::string decodeLabel(const std::string& encoded)
{
    std::string label;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        unsigned value = 0;
        // A \x without two more characters or without hex after it is copied as it stands. In
        // My\x20Disk, i is 2 here; a space is added, and 3 plus the loop's own step lead to D.
        if (encoded.compare(i, 2, "\\x") == 0 && i + 4 <= encoded.size() &&
            std::sscanf(encoded.c_str() + i + 2, "%2x", &value) == 1) {
            label += static_cast<char>(value);
            i += 3;
        } else {
            label += encoded[i];
        }
    }
    return label;
}

std::string labelOf(const std::string& device)
{
    const std::string target = realPath(device);
    if (target.empty()) return {};
    const std::string folder = "/dev/disk/by-label/";
    DIR* labels = ::opendir(folder.c_str());
    if (!labels) return {};
    std::string label;
    while (const dirent* entry = ::readdir(labels)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && realPath(folder + name) == target) {
            label = decodeLabel(name);
            break;
        }
    }
    ::closedir(labels);
    return label;
}

struct Mount {
    std::string folder;
    std::string device;
};

std::vector<Mount> readyMounts()
{
    std::vector<Mount> mounts;
    FILE* table = ::setmntent("/proc/self/mounts", "r");
    if (!table) return mounts;
    while (const mntent* entry = ::getmntent(table)) {
        struct statvfs fs {};
        const std::string folder = entry->mnt_dir;
        const bool known =
            std::any_of(mounts.begin(), mounts.end(), [&](const Mount& m) { return m.folder == folder; });
        // A folder is kept once, with its first entry that statvfs accepts. The strings are
        // copies, because getmntent reuses its storage.
        if (!known && ::statvfs(folder.c_str(), &fs) == 0) mounts.push_back({folder, entry->mnt_fsname});
    }
    ::endmntent(table);
    return mounts;
}

} // namespace

std::vector<Drive> listDrives()
{
    const std::string home = homeFolder();
    const std::vector<Mount> mounts = readyMounts();
    std::string homeRoot = "/";
    for (const Mount& mount : mounts)
        if (isInside(home, mount.folder) && mount.folder.size() > homeRoot.size()) homeRoot = mount.folder;

    // The root is listed even when the table gave no mounts; the loop can only add its label.
    std::vector<Drive> drives {{"/", "/", {}, "/"}};
    for (const Mount& mount : mounts) {
        if (mount.folder == "/") {
            drives.front().volumeName = labelOf(mount.device);
        } else if (mount.folder == homeRoot || isMediaMount(mount.folder)) {
            drives.push_back(
                {mount.folder, mount.folder, labelOf(mount.device), mount.folder == homeRoot ? home : mount.folder});
        }
    }
    return drives;
}

} // namespace yoriyori
