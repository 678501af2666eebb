#include "TempTree.h"

#include "CodePage.h"
#include "ForeignChar.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace yoriyori::test {

namespace fs = std::filesystem;

namespace {

// Paths are bytes in the active code page, as the tool has them (with the escapes of
// characters outside it); the library's own narrow paths on Windows are UTF-8, so
// there they go through UTF-16.
fs::path pathOf(std::string_view bytes)
{
#ifdef _WIN32
    const std::u16string wide = nameToUtf16(CodePage::active(), bytes);
    return fs::path(std::wstring(wide.begin(), wide.end()));
#else
    return fs::path(std::string(bytes));
#endif
}

std::string bytesOf(const fs::path& path)
{
#ifdef _WIN32
    const std::wstring wide = path.wstring();
    return nameFromUtf16(CodePage::active(), std::u16string(wide.begin(), wide.end()));
#else
    return path.string();
#endif
}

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
            root_ = bytesOf(candidate) + static_cast<char>(fs::path::preferred_separator);
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempTree::~TempTree()
{
    makeAllWritable(pathOf(root_));
    std::error_code ec;
    fs::remove_all(pathOf(root_), ec);
}

std::string TempTree::path(std::string_view relative) const
{
    std::string path = root_ + std::string(relative);
#ifdef _WIN32
    // No code page's character has "/" as its second byte.
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(root_.size()), path.end(), '/', '\\');
#endif
    return path;
}

void TempTree::file(std::string_view relative, std::string_view content) const
{
    const fs::path p = pathOf(path(relative));
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + path(relative));
}

void TempTree::folder(std::string_view relative) const { fs::create_directories(pathOf(path(relative))); }

void TempTree::link(std::string_view relative, std::string_view target) const
{
    fs::create_directory_symlink(pathOf(target), pathOf(path(relative)));
}

std::string TempTree::read(std::string_view relative) const
{
    std::ifstream in(pathOf(path(relative)), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

} // namespace yoriyori::test
