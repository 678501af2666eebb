#include "TempTree.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace yoriyori::test {

namespace fs = std::filesystem;

namespace {

void makeAllWritable(const fs::path& root)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
}

} // namespace

TempTree::TempTree()
{
    std::string pattern = (fs::temp_directory_path() / "yoriyori-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern + "/";
}

TempTree::~TempTree()
{
    ::chmod(root_.c_str(), 0700);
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
