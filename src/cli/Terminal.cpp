/*
 * Writes bytes to a stream and flushes it, even after a short write.
 */
#include "Terminal.h"

namespace yoriyori {

bool writeBytes(std::FILE* stream, const std::string& bytes)
{
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fflush(stream) == 0 && written;
}

} // namespace yoriyori
