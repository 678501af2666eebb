#pragma once

#include <string>

namespace yoriyori {

// A file whose title could not be read, with the system's reason.
struct UnreadableTitle {
    std::string path;
    std::string reason;
};

} // namespace yoriyori
