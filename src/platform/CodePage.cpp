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

bool isCp932LeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

bool isUtf8Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

std::size_t utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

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

std::size_t CodePage::charLength(std::string_view text, std::size_t pos) const
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t left = text.size() - pos;
    switch (kind_) {
    case Kind::Cp932:
        return isCp932LeadByte(lead) && left >= 2 ? 2 : 1;
    case Kind::Utf8: {
        const std::size_t n = utf8SequenceLength(lead);
        if (n > left) return 1;
        for (std::size_t i = 1; i < n; ++i)
            if (!isUtf8Continuation(static_cast<unsigned char>(text[pos + i]))) return 1;
        return n;
    }
    case Kind::SingleByte:
        break;
    }
    return 1;
}

} // namespace yoriyori
