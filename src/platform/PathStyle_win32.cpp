/*
 * Answers PathStyle::Windows as a fixed value, with nothing looked up.
 */
#include "PathStyle.h"

namespace yoriyori {

PathStyle nativePathStyle() { return PathStyle::Windows; }

} // namespace yoriyori
