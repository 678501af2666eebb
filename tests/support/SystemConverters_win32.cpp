/*
 * Answers for Windows: ISO-2022-JP depends on either code page being installed, and iconv
 * conversion always yields nothing.
 */
#include "SystemConverters.h"

#include <windows.h>

namespace yoriyori::test {

bool systemConvertsIso2022Jp() { return IsValidCodePage(50221) != 0 || IsValidCodePage(20932) != 0; }

bool hasIconv() { return false; }

std::optional<std::string> iconvConverted(const char* /*from*/, const char* /*to*/, std::string_view /*text*/)
{
    return std::nullopt;
}

} // namespace yoriyori::test
