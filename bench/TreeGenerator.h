#pragma once

#include <cstddef>
#include <string>

namespace yoriyori::bench {

struct TreeShape {
    std::size_t files = 20000;
    std::size_t largePages = 0; // HTML files of 4 MiB
};

struct TreeFacts {
    std::size_t files = 0;
    std::size_t folders = 0;
};

// Writes a reproducible tree below root (fixed seed): folders with a fan-out of about
// eight, ten files each of mixed kinds, HTML files of about 2 KiB with their title on
// the second line, and the large pages spread over the tree.
TreeFacts generateTree(const std::string& root, const TreeShape& shape);

// The same tree, generated only when root does not hold a complete one already.
TreeFacts cachedTree(const std::string& root, const TreeShape& shape);

} // namespace yoriyori::bench
