/*
 * Builds code page values, either fixed ones for CP932 and UTF-8 or ones described by the caller.
 * A code set name is folded to a plain key and matched against known spellings, while a
 * double-byte page also carries the byte sets that mark its lead and trail bytes.
 */
#include "CodePage.h"

#include <cctype>
#include <initializer_list>
#include <utility>

namespace yoriyori {

namespace {

// Drops hyphens and underscores and uppercases the rest, so "Shift_JIS" and "shift-jis" both give
// "SHIFTJIS".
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
    // Both ends of a range are included.
    for (const auto& [first, last] : ranges)
        for (int b = first; b <= last; ++b) set.set(static_cast<std::size_t>(b));
    return set;
}

} // namespace

CodePage CodePage::cp932()
{
    static const ByteSet leads = byteRanges({{0x81, 0x9F}, {0xE0, 0xFC}});
    // The trail bytes leave out 0x7F but take in 0x5C, the backslash, so a byte's meaning depends
    // on the one before it.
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
    if (key == "SHIFTJIS" || key == "SJIS" || key == "CP932" || key == "WINDOWS31J" || key == "MSKANJI") return cp932();
    // The C locale's plain ASCII cannot hold the page's Japanese texts; the desktop
    // treats such a system as UTF-8, and so does the tool.
    if (key.empty() || key == "ANSIX3.41968" || key == "ASCII" || key == "USASCII") return utf8();
    // The name goes on as given, not as the folded key, because it becomes the converter name.
    return singleByte(std::string(name));
}

} // namespace yoriyori
