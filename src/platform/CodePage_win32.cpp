#include "CodePage.h"

#include <windows.h>

namespace yoriyori {

namespace {

// The page of a double-byte ANSI code page other than 932: its lead bytes as the
// system reports them, and as trail bytes what any of 936, 949 and 950 may use
// (0x40 to 0xFE but 0x7F).
CodePage windowsDoubleByte(UINT number)
{
    CodePage::ByteSet leads;
    for (int b = 0x80; b <= 0xFF; ++b)
        if (IsDBCSLeadByteEx(number, static_cast<BYTE>(b))) leads.set(static_cast<std::size_t>(b));
    CodePage::ByteSet trails;
    for (int b = 0x40; b <= 0xFE; ++b)
        if (b != 0x7F) trails.set(static_cast<std::size_t>(b));
    return CodePage::doubleByte("windows-" + std::to_string(number), number, leads, trails);
}

} // namespace

CodePage CodePage::active()
{
    const UINT acp = GetACP();
    if (acp == 932) return cp932();
    if (acp == 65001) return utf8();
    CPINFO info {};
    if (GetCPInfo(acp, &info) && info.MaxCharSize == 2) return windowsDoubleByte(acp);
    return singleByte("windows-" + std::to_string(acp), acp);
}

} // namespace yoriyori
