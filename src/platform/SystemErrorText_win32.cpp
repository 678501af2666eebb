#include "SystemErrorText_win32.h"

#include "UnicodeText.h"

#include <cwctype>

namespace yoriyori {

std::string systemErrorText(DWORD error, const CodePage& cp)
{
    wchar_t* text = nullptr;
    // Language 0: the thread's, then the user's, then the system's language, as the
    // system looks for a message.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::u16string message;
    if (length > 0 && text) message.assign(reinterpret_cast<const char16_t*>(text), length);
    LocalFree(text);
    while (!message.empty() && std::iswspace(static_cast<wint_t>(message.back()))) message.pop_back();
    if (message.empty()) return "error " + std::to_string(error);
    return fromUtf16(cp, message);
}

} // namespace yoriyori
