#include "Terminal.h"

#include "CodePage.h"
#include "ForeignChar.h"

#include <io.h>
#include <windows.h>

namespace yoriyori {

namespace {

// The console behind the stream, or null when the stream goes to a file, a pipe or a
// device that is no console (NUL, for one).
HANDLE consoleOf(std::FILE* stream)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
    return handle;
}

} // namespace

// Windows has no SIGPIPE, and the page is written through a handle of its own, never
// through a C run-time file number that a closed stream left free.
void guardStandardStreams() {}

bool isTerminal(std::FILE* stream) { return consoleOf(stream) != nullptr; }

// A console is given the text as UTF-16, so that it shows the characters whatever its
// own code page, names outside the code page included; a file or a pipe gets the bytes
// of the active code page as they are.
bool writeBytes(std::FILE* stream, const std::string& bytes)
{
    const HANDLE console = consoleOf(stream);
    if (!console) {
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
        return std::fflush(stream) == 0 && written;
    }
    std::fflush(stream);
    const std::u16string text = nameToUtf16(CodePage::active(), bytes);
    const auto* rest = reinterpret_cast<const wchar_t*>(text.data());
    std::size_t left = text.size();
    while (left > 0) {
        const DWORD chunk = left > 16384 ? 16384 : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteConsoleW(console, rest, chunk, &written, nullptr) || written == 0) return false;
        rest += written;
        left -= written;
    }
    return true;
}

} // namespace yoriyori
