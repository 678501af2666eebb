#include "TempTree.h"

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
        if (fs::create_directory(candidate)) {
            root_ = candidate.string() + static_cast<char>(fs::path::preferred_separator);
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempTree::~TempTree()
{
    makeAllWritable(root_);
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void TempTree::file(std::string_view relative, std::string_view content) const
{
    const fs::path p = path(relative);
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

void TempTree::folder(std::string_view relative) const { fs::create_directories(path(relative)); }

void TempTree::link(std::string_view relative, std::string_view target) const
{
    fs::create_directory_symlink(std::string(target), path(relative));
}

std::string TempTree::read(std::string_view relative) const
{
    std::ifstream in(path(relative), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

} // namespace yoriyori::test
