#include "CodePage.h"

#include "UserLocale.h"

#include <cctype>
#include <initializer_list>
#include <utility>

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

CodePage::ByteSet byteRanges(std::initializer_list<std::pair<int, int>> ranges)
{
    CodePage::ByteSet set;
    for (const auto& [first, last] : ranges)
        for (int b = first; b <= last; ++b) set.set(static_cast<std::size_t>(b));
    return set;
}

#ifdef _WIN32
// The page of a double-byte ANSI code page other than 932: its lead bytes as the
// system reports them, and as trail bytes what any of 936, 949 and 950 may use.
CodePage windowsDoubleByte(UINT number)
{
    CodePage::ByteSet leads;
    for (int b = 0x80; b <= 0xFF; ++b)
        if (IsDBCSLeadByteEx(number, static_cast<BYTE>(b))) leads.set(static_cast<std::size_t>(b));
    return CodePage::doubleByte("windows-" + std::to_string(number), number, leads,
                                byteRanges({{0x40, 0x7E}, {0x80, 0xFE}}));
}
#endif

} // namespace

CodePage CodePage::cp932()
{
    static const ByteSet leads = byteRanges({{0x81, 0x9F}, {0xE0, 0xFC}});
    static const ByteSet trails = byteRanges({{0x40, 0x7E}, {0x80, 0xFC}});
    return doubleByte("windows-31j", 932, leads, trails);
}

CodePage CodePage::utf8() { return CodePage(Kind::Utf8, "UTF-8", 65001); }

CodePage CodePage::singleByte(std::string icuName, unsigned windowsNumber)
{
    return CodePage(Kind::SingleByte, std::move(icuName), windowsNumber);
}

CodePage CodePage::doubleByte(std::string icuName, unsigned windowsNumber, const ByteSet& leadBytes,
                              const ByteSet& trailBytes)
{
    CodePage cp(Kind::DoubleByte, std::move(icuName), windowsNumber);
    cp.leadBytes_ = leadBytes;
    cp.trailBytes_ = trailBytes;
    return cp;
}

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
    CPINFO info {};
    if (GetCPInfo(acp, &info) && info.MaxCharSize == 2) return windowsDoubleByte(acp);
    return singleByte("windows-" + std::to_string(acp), acp);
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
