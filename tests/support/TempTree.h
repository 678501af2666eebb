#pragma once

#include <string>
#include <string_view>

namespace yoriyori::test {

// A temporary folder that a test fills with files and folders; removed afterwards.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // The folder's path, ending in the system's separator ("/" or "\\").
    const std::string& root() const { return root_; }
    // relative may separate its folders with "/" on every system; the path has the
    // system's separator.
    std::string path(std::string_view relative) const;

    // Creates the file (and its folders) with the given content.
    void file(std::string_view relative, std::string_view content = "") const;
    void folder(std::string_view relative) const;
    void link(std::string_view relative, std::string_view target) const;
    std::string read(std::string_view relative) const;

private:
    std::string root_;
};

} // namespace yoriyori::test
