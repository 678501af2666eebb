#pragma once

#include "DirectoryLister.h"

#include <string>

namespace yoriyori {

// A folder the walk could not read, in walk order.
struct UnlistedFolder {
    std::string path;
    ListingFailure failure;
};

} // namespace yoriyori
