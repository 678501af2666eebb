/*
 * Asks the system about the stream's descriptor, and writes bytes unchanged with a flush after
 * each write.
 */
#include "Terminal.h"

#include <unistd.h>

namespace yoriyori {

bool isTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) != 0; }

void writeBytes(std::FILE* stream, const std::string& bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace yoriyori
