#pragma once

#include <optional>
#include <string>

namespace yoriyori {

// The title of one file in the page's code page, and why the file could not be read
// when it could not (its title is then "なし").
struct FileTitle {
    std::string text;
    std::optional<std::string> unreadable;
    bool resourcesExhausted = false; // the system ran short of open files or memory
};

} // namespace yoriyori
