#include "CodePage.h"

#include "UserLocale.h"

#include <cctype>

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#endif

namespace yoriyori {

namespace {

std::string normalisedCodeSet(std::string_view name)
{
    std::string out;
    for (char c : name)
        if (c != '-' && c != '_') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

CodePage CodePage::cp932() { return CodePage(Kind::Cp932, "windows-31j"); }

CodePage CodePage::utf8() { return CodePage(Kind::Utf8, "UTF-8"); }

CodePage CodePage::singleByte(std::string icuName) { return CodePage(Kind::SingleByte, std::move(icuName)); }

CodePage CodePage::fromCodeSetName(std::string_view name)
{
    const std::string key = normalisedCodeSet(name);
    if (key == "UTF8") return utf8();
    if (key == "SHIFTJIS" || key == "SJIS" || key == "CP932" || key == "WINDOWS31J" || key == "MSKANJI")
        return cp932();
    // The C locale's plain ASCII cannot hold the page's Japanese texts; the desktop
    // treats such a system as UTF-8, and so does the tool.
    if (key.empty() || key == "ANSIX3.41968" || key == "ASCII" || key == "USASCII") return utf8();
    return singleByte(std::string(name));
}

CodePage CodePage::active()
{
#ifdef _WIN32
    const UINT acp = GetACP();
    if (acp == 932) return cp932();
    if (acp == 65001) return utf8();
    return singleByte("windows-" + std::to_string(acp));
#else
    // Without setlocale() (or with a locale the C library lacks) the C library reports
    // ASCII; the code set named in the environment then tells the user's choice.
    const CodePage fromLibrary = fromCodeSetName(nl_langinfo(CODESET));
    if (fromLibrary.kind() != Kind::Utf8) return fromLibrary;
    const std::string name = userLocaleName(LocaleCategory::Ctype);
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return fromLibrary;
    return fromCodeSetName(name.substr(dot + 1, name.find('@', dot) - dot - 1));
#endif
}

} // namespace yoriyori
