#pragma once

#include <memory>
#include <string>

namespace yoriyori::bench {

// A tree copied into an ext4 image on a loop device with direct I/O, mounted read-only
// afresh before each run: nothing of it stays in memory between runs, so every listing
// and every read goes to the disk, as on a first run over a folder not read for a while.
// Setting it up needs root and loop devices.
class ColdDisk {
public:
    // The image of tree below work (made once, and again when the tree is newer), on a
    // loop device and mounted; null with the reason when it cannot be.
    static std::unique_ptr<ColdDisk> attach(const std::string& work, const std::string& tree, std::string& whyNot);
    ~ColdDisk();
    ColdDisk(const ColdDisk&) = delete;
    ColdDisk& operator=(const ColdDisk&) = delete;

    // Unmounts and mounts again; false when mounting fails.
    bool remount();
    // Where the tree's copy is mounted.
    const std::string& root() const { return mountPoint_; }

private:
    ColdDisk(std::string device, std::string mountPoint);

    const std::string device_;
    const std::string mountPoint_;
    bool mounted_ = false;
};

} // namespace yoriyori::bench
