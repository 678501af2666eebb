#pragma once

#include <cstddef>

namespace yoriyori {

// How far a walk has come: the folders it has read, the groups and the files it has
// collected.
struct WalkCounts {
    std::size_t folders = 0;
    std::size_t groups = 0;
    std::size_t files = 0;

    bool operator==(const WalkCounts&) const = default;
};

} // namespace yoriyori
