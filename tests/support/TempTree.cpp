/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * content on destruction. The other methods take names relative to that folder and turn them into
 * full paths through path(), which relies on root_ ending in a separator. Failures to create or
 * write throw, while cleanup ignores the file system errors it is given.
 */
#include "TempTree.h"

#include "FileSystemPath.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace yoriyori::test {

namespace fs = std::filesystem;

namespace {

void makeAllWritable(const fs::path& root)
{
    std::error_code ec;
    const auto writable = fs::perms::owner_all;
    // The root comes first, since it must be readable to be listed. In the loop, a folder gets its
    // permissions before the increment descends into it.
    fs::permissions(root, writable, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_symlink(ec)) fs::permissions(it->path(), writable, fs::perm_options::add, ec);
}

} // namespace

TempTree::TempTree()
{
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = base / ("yoriyori-test-" + std::to_string(random()));
        // False means the name already exists, so another number is tried and an existing folder
        // is never taken over.
        if (fs::create_directory(candidate)) {
            root_ = bytesOf(candidate) + static_cast<char>(fs::path::preferred_separator);
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempTree::~TempTree()
{
    // Content that a test made read-only could otherwise stop the removal.
    makeAllWritable(fileSystemPath(root_));
    std::error_code ec;
    fs::remove_all(fileSystemPath(root_), ec);
}

std::string TempTree::path(std::string_view relative) const
{
    std::string path = root_ + std::string(relative);
    // No code page's character has "/" as its second byte.
    if (fs::path::preferred_separator == '\\')
        std::replace(path.begin() + static_cast<std::ptrdiff_t>(root_.size()), path.end(), '/', '\\');
    return path;
}

void TempTree::file(std::string_view relative, std::string_view content) const
{
    const fs::path p = fileSystemPath(path(relative));
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + path(relative));
}

void TempTree::folder(std::string_view relative) const { fs::create_directories(fileSystemPath(path(relative))); }

void TempTree::link(std::string_view relative, std::string_view target) const
{
    // The target is not placed under the root; a relative one is resolved from the folder holding
    // the link.
    fs::create_directory_symlink(fileSystemPath(target), fileSystemPath(path(relative)));
}

std::string TempTree::read(std::string_view relative) const
{
    // A file that cannot be opened reads as an empty string, without an error.
    std::ifstream in(fileSystemPath(path(relative)), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

} // namespace yoriyori::test
