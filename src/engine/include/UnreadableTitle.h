#pragma once

#include <string>

namespace yoriyori {

// A file whose title could not be read, with the system's reason.
struct UnreadableTitle {
    std::string path;
    std::string reason;
    // Not for the file's sake: the system ran short of open files or memory, also when
    // the read was tried again alone.
    bool resourcesExhausted = false;
};

} // namespace yoriyori
