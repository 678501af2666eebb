/*
 * Puts a copy of a folder tree on an ext4 image behind a loop device, so that runs can be timed
 * with the tree out of memory. attach checks the needs, reuses or builds the image, attaches the
 * device and mounts it, and gives a reason at the step that fails. The object is handed out only
 * after its first mount; each later remount empties the caches between runs.
 */
#include "ColdDisk.h"

#include "Spawn.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/mount.h>
#include <unistd.h>

namespace yoriyori::bench {

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kBlock = 4096;

// Room for every file, folder and inode of tree in 4 KiB blocks, and a margin for the
// file system's own tables and journal.
std::uintmax_t imageBytesFor(const std::string& tree, std::uintmax_t& entries)
{
    std::uintmax_t bytes = 0;
    entries = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(tree)) {
        ++entries;
        const std::uintmax_t size = entry.is_regular_file() ? entry.file_size() : kBlock;
        // A file of 5000 bytes counts as two blocks, 8192, plus 256 for its inode; an empty file
        // costs only the 256.
        bytes += (size + kBlock - 1) / kBlock * kBlock + 256;
    }
    return bytes + bytes / 4 + (256u << 20);
}

bool makeImage(const std::string& tree, const std::string& image)
{
    std::uintmax_t entries = 0;
    const std::uintmax_t bytes = imageBytesFor(tree, entries);
    fs::remove(image);
    const std::string partial = image + ".partial";
    fs::remove(partial);
    // Made under another name and renamed only on success, so that a run broken off halfway leaves
    // no image that attach would take for a current one.
    const bool made =
        spawnAndWait({"/sbin/mkfs.ext4", "-q", "-F", "-b", std::to_string(kBlock), "-N", std::to_string(entries + 1024),
                      "-d", tree, partial, std::to_string(bytes / 1024) + "k"})
            .succeeded;
    if (made) fs::rename(partial, image);
    return made;
}

} // namespace

std::unique_ptr<ColdDisk> ColdDisk::attach(const std::string& work, const std::string& tree, std::string& whyNot)
{
    if (::geteuid() != 0) {
        whyNot = "it mounts a loop device, which needs root";
        return nullptr;
    }
    if (!fs::exists("/dev/loop-control")) {
        whyNot = "this system has no loop devices (/dev/loop-control)";
        return nullptr;
    }
    for (const char* tool : {"/sbin/mkfs.ext4", "/sbin/losetup"})
        if (::access(tool, X_OK) != 0) {
            whyNot = std::string(tool) + " is missing (e2fsprogs, util-linux)";
            return nullptr;
        }
    const std::string image = work + "/cold.ext4";
    std::error_code error;
    const bool current = fs::exists(image) && fs::last_write_time(image, error) >= fs::last_write_time(tree, error);
    if (!current && !makeImage(tree, image)) {
        whyNot = "mkfs.ext4 could not make the image of " + tree;
        return nullptr;
    }
    const Spawned loop = spawnAndWait({"/sbin/losetup", "--find", "--show", "--direct-io=on", "--read-only", image});
    std::string device = loop.output.substr(0, loop.output.find('\n'));
    if (!loop.succeeded || device.empty()) {
        whyNot = "losetup could not attach " + image;
        return nullptr;
    }
    // From here the object owns the device, so a null return below also detaches it.
    std::unique_ptr<ColdDisk> disk(new ColdDisk(device, work + "/cold"));
    std::string dio;
    std::ifstream("/sys/block/" + fs::path(device).filename().string() + "/loop/dio") >> dio;
    // An entry that cannot be read leaves dio empty and counts as refused.
    if (dio != "1") {
        whyNot = device + " refused direct I/O, so the image would be read from memory";
        return nullptr;
    }
    fs::create_directories(disk->mountPoint_);
    if (!disk->remount()) {
        whyNot = "mounting " + device + " failed: " + std::strerror(errno);
        return nullptr;
    }
    return disk;
}

ColdDisk::ColdDisk(std::string device, std::string mountPoint)
    : device_(std::move(device)), mountPoint_(std::move(mountPoint))
{
}

ColdDisk::~ColdDisk()
{
    // The mount goes first, as it holds the device open.
    if (mounted_) ::umount2(mountPoint_.c_str(), 0);
    spawnAndWait({"/sbin/losetup", "--detach", device_});
}

bool ColdDisk::remount()
{
    // The last close of the device drops its cached blocks, and the unmount the inodes,
    // folders and pages of the files.
    if (mounted_ && ::umount2(mountPoint_.c_str(), 0) != 0) return false;
    // After a failed mount mounted_ is false, so the next call skips the unmount and only tries to
    // mount.
    mounted_ = ::mount(device_.c_str(), mountPoint_.c_str(), "ext4", MS_RDONLY, nullptr) == 0;
    return mounted_;
}

} // namespace yoriyori::bench
