#include "SystemErrorText_win32.h"

#include "UnicodeText.h"

#include <cwctype>

namespace yoriyori {

namespace {

// The system's message for error in language (0: the one the system picks); empty when
// it has none there.
std::u16string messageIn(DWORD error, DWORD language)
{
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, language, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::u16string message;
    if (length > 0 && text) message.assign(reinterpret_cast<const char16_t*>(text), length);
    LocalFree(text);
    while (!message.empty() && std::iswspace(static_cast<wint_t>(message.back()))) message.pop_back();
    return message;
}

} // namespace

std::string systemErrorText(DWORD error, const CodePage& cp)
{
    // The user's UI language, which the tool's own texts follow (language 0 would take the
    // thread's or the user's locale first, which may be another one); the system's pick
    // where it has no message in that language.
    std::u16string message = messageIn(error, GetUserDefaultUILanguage());
    if (message.empty()) message = messageIn(error, 0);
    if (message.empty()) return "error " + std::to_string(error);
    return fromUtf16(cp, message);
}

} // namespace yoriyori
