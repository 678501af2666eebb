/*
 * Fetches Windows' text for an error code, trims its end and, on request, encodes it in the active
 * code page.
 */
#include "SystemMessage_win32.h"

#include "CodePage.h"
#include "UnicodeText.h"

namespace yoriyori::test {

std::wstring systemMessageFor(DWORD error)
{
    wchar_t text[1024] = {};
    // No arguments are passed for inserts, so placeholders such as %1 must stay as they are.
    // Failure returns length 0 and gives an empty message.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        text, 1024, nullptr);
    std::wstring message(text, length);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return message;
}

std::string systemMessageBytesFor(DWORD error)
{
    const std::wstring message = systemMessageFor(error);
    return fromUtf16(CodePage::active(), std::u16string(message.begin(), message.end()));
}

} // namespace yoriyori::test
