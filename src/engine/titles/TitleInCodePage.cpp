#include "titles/TitleInCodePage.h"

#include "titles/DeclaredCharset.h"
#include "titles/TitleBound.h"

#include <algorithm>

namespace yoriyori {

namespace {

bool isSevenBit(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// ISO-2022-JP switches between ASCII and JIS sets with escapes, in 7-bit bytes.
bool isIso2022Jp(std::string_view text)
{
    if (!isSevenBit(text)) return false;
    for (std::string_view escape : {"\x1B$@", "\x1B$B", "\x1B$(D", "\x1B(J", "\x1B(I"})
        if (text.find(escape) != std::string_view::npos) return true;
    return false;
}

// The title in cp; where the system cannot read its charset, never its raw bytes: its
// ASCII, and a reference to U+FFFD for each other byte and each escape.
std::string converted(std::string_view title, Charset from, const CodePage& cp)
{
    if (std::optional<std::string> text = convertText(from, title, cp)) return *text;
    std::string ascii;
    for (char c : title) ascii += static_cast<unsigned char>(c) < 0x80 && c != '\x1B' ? std::string(1, c) : "&#65533;";
    return ascii;
}

// The title within its bound as text of charset, or its first bytes when none of it is.
std::string_view boundedIn(Charset charset, std::string_view title)
{
    return boundedValidTitle(title, charset).value_or(title.substr(0, kTitleBytes));
}

} // namespace

std::string titleInCodePage(std::string_view title, const PageHead& head, const CodePage& cp)
{
    // ASCII reads the same in every charset a page can declare and every page code page,
    // so most titles need no look for a declaration.
    if (readsAlikeInEveryCharset(title)) return std::string(title.substr(0, kTitleBytes));
    if (const std::optional<Charset> declared = head.titleCharset()) {
        if (declared == charsetOfCodePage(cp)) return std::string(boundedTitle(title, cp));
        // Without a converter for the declared charset, the bytes tell what they are.
        if (std::optional<std::string> text = convertText(*declared, boundedIn(*declared, title), cp)) return *text;
    }
    if (isIso2022Jp(title)) return converted(boundedIn(Charset::Iso2022Jp, title), Charset::Iso2022Jp, cp);
    // Text in another code page is seldom valid UTF-8, while UTF-8 text often is valid
    // CP932 or Latin-1: UTF-8 is asked first.
    if (const std::optional<std::string_view> utf8 = boundedValidTitle(title, CodePage::utf8()))
        return cp.kind() == CodePage::Kind::Utf8 ? std::string(*utf8) : converted(*utf8, Charset::Utf8, cp);
    if (const std::optional<std::string_view> inCodePage = boundedValidTitle(title, cp))
        return std::string(*inCodePage);
    const Charset likely = likelyCharset(title, head.bytes());
    return converted(boundedIn(likely, title), likely, cp);
}

} // namespace yoriyori
