#include "page/PageText.h"

#include "AnsiString.h"
#include "CharsetConversion.h"
#include "ForeignChar.h"
#include "UnicodeText.h"

#include <array>

namespace yoriyori::page_text {

namespace {

// What becomes of a byte that stands as a character of its own. A control character
// becomes its picture in text. An escape of a Windows name's character outside the code
// page becomes a reference in text, UTF-8 in a link.
enum class Action : unsigned char { Copy, Entity, Percent, Picture, ForeignReference, ForeignPercent };
using ActionTable = std::array<Action, 256>;

constexpr const char* entityOf(unsigned char b)
{
    switch (b) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return nullptr;
    }
}

// C0 controls and DEL: the same bytes in every code page, and never a trail byte.
constexpr bool isControl(unsigned char b) { return b < 0x20 || b == 0x7F; }

constexpr bool needsPercent(PathStyle style, bool utf8, unsigned char b)
{
    if (b == '%' || b == '#' || b == '?' || isControl(b)) return true;
    if (style == PathStyle::Windows) return false;
    if (b == '\\') return true;
    // A lone byte above ASCII is no UTF-8 character: a browser would read it as
    // U+FFFD and open another name.
    return b >= 0x80 && utf8;
}

// Text: "<" and ">", with quotesToo also "&" and double quotes, as entities; control
// characters as their pictures, but for a tab where a title has it, which HTML shows as
// a blank.
constexpr ActionTable textActions(bool quotesToo)
{
    ActionTable table {};
    for (unsigned b = 0; b < 256; ++b) {
        const bool entity = b == '<' || b == '>' || (quotesToo && (b == '&' || b == '"'));
        const bool picture = isControl(static_cast<unsigned char>(b)) && (quotesToo || b != '\t');
        table[b] = entity ? Action::Entity : picture ? Action::Picture : Action::Copy;
    }
    return table;
}

// A link address: the bytes that would change it percent-encoded, the markup bytes as
// entities (the two sets are distinct, so one pass does both).
constexpr ActionTable hrefActions(PathStyle style, bool utf8)
{
    ActionTable table {};
    for (unsigned b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        table[b] = needsPercent(style, utf8, byte) ? Action::Percent : entityOf(byte) ? Action::Entity : Action::Copy;
    }
    return table;
}

constexpr ActionTable withForeignChars(ActionTable table, Action action)
{
    table[static_cast<unsigned char>(foreign_char::kEscape)] = action;
    return table;
}

constexpr ActionTable kTextActions = textActions(true);
constexpr ActionTable kWindowsTextActions = withForeignChars(kTextActions, Action::ForeignReference);
constexpr ActionTable kTitleActions = textActions(false);
constexpr ActionTable kWindowsHrefActions =
    withForeignChars(hrefActions(PathStyle::Windows, false), Action::ForeignPercent);
constexpr ActionTable kPosixHrefActions = hrefActions(PathStyle::Posix, false);
constexpr ActionTable kPosixUtf8HrefActions = hrefActions(PathStyle::Posix, true);

// The bytes of a name that its link line takes as they are. Below 0x80 the tables
// differ only by path style; a byte above may be no character of a UTF-8 page, and its
// name is shown as its likely text.
constexpr std::array<bool, 256> plainNameBytes(PathStyle style, const ActionTable& text, const ActionTable& href)
{
    std::array<bool, 256> plain {};
    for (unsigned b = 0; b < 0x80; ++b)
        plain[b] = text[b] == Action::Copy && href[b] == Action::Copy &&
                   nameDelimitersOf(style).find(static_cast<char>(b)) == std::string_view::npos;
    return plain;
}

constexpr std::array<bool, 256> kWindowsPlainNameBytes =
    plainNameBytes(PathStyle::Windows, kWindowsTextActions, kWindowsHrefActions);
constexpr std::array<bool, 256> kPosixPlainNameBytes =
    plainNameBytes(PathStyle::Posix, kTextActions, kPosixHrefActions);

void appendPercent(std::string& out, unsigned char b)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char percent[] = {'%', kHex[b >> 4], kHex[b & 0x0F]};
    out.append(percent, sizeof percent);
}

// The Control Pictures block has one for each C0 control (U+2400 to U+241F) and for
// DEL (U+2421); a page in another code page than UTF-8 gets its reference.
void appendPicture(std::string& out, const CodePage& cp, unsigned char b)
{
    const unsigned picture = b == 0x7F ? 0x2421 : 0x2400 + b;
    if (cp.kind() == CodePage::Kind::Utf8) {
        const char bytes[] = {'\xE2', static_cast<char>(0x80 | (picture >> 6 & 0x3F)),
                              static_cast<char>(0x80 | (picture & 0x3F))};
        out.append(bytes, sizeof bytes);
    } else {
        out += "&#" + std::to_string(picture) + ";";
    }
}

void appendReplacement(std::string& out, const CodePage& cp, unsigned char b, Action action)
{
    if (action == Action::Entity)
        out += entityOf(b);
    else if (action == Action::Picture)
        appendPicture(out, cp, b);
    else
        appendPercent(out, b);
}

// A C1 control (U+0080 to U+009F, "\xC2\x80" to "\xC2\x9F" in UTF-8) has no picture; text
// shows it as U+FFFD, as it shows a byte that is no character, and a link has its bytes
// percent-encoded like those of the other controls.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool isC1Control(const CodePage& cp, std::string_view text, std::size_t i, std::size_t n)
{
    return n == 2 && cp.kind() == CodePage::Kind::Utf8 && text[i] == '\xC2' &&
           static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

// The code point's UTF-8 bytes (an unpaired surrogate as its three bytes), percent-encoded.
void appendPercentUtf8(std::string& out, char32_t c)
{
    const auto byte = [](char32_t bits) { return static_cast<unsigned char>(bits); };
    if (c < 0x80) {
        appendPercent(out, byte(c));
    } else if (c < 0x800) {
        appendPercent(out, byte(0xC0 | c >> 6));
        appendPercent(out, byte(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        appendPercent(out, byte(0xE0 | c >> 12));
        appendPercent(out, byte(0x80 | (c >> 6 & 0x3F)));
        appendPercent(out, byte(0x80 | (c & 0x3F)));
    } else {
        appendPercent(out, byte(0xF0 | c >> 18));
        appendPercent(out, byte(0x80 | (c >> 12 & 0x3F)));
        appendPercent(out, byte(0x80 | (c >> 6 & 0x3F)));
        appendPercent(out, byte(0x80 | (c & 0x3F)));
    }
}

constexpr bool isForeign(Action action)
{
    return action == Action::ForeignReference || action == Action::ForeignPercent;
}

void appendForeignChar(std::string& out, char32_t c, Action action)
{
    if (action == Action::ForeignPercent)
        appendPercentUtf8(out, c);
    else if (c >= 0x80 && c < 0xA0)
        // A browser reads "&#133;" as windows-1252's 0x85, "…": a C1 control is U+FFFD.
        out += "&#65533;";
    else
        out += "&#" + std::to_string(c) + ";";
}

// A byte 0x1A that begins no escape is a control character like any other.
constexpr Action withoutEscape(Action action)
{
    return action == Action::ForeignReference ? Action::Picture : Action::Percent;
}

// Copies text to out with the replacements the table gives for single-byte
// characters, and those of C1 controls; runs without replacements are copied whole.
void appendReplacing(std::string& out, const CodePage& cp, std::string_view text, const ActionTable& actions)
{
    // Only the tables for text show controls as pictures.
    const bool isText = actions[0x01] == Action::Picture;
    std::size_t copied = 0; // text before this is in out
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Most bytes are ASCII that stays: an ASCII byte is a character of its own in
        // every code page.
        if (b < 0x80 && actions[b] == Action::Copy) {
            ++i;
            continue;
        }
        const std::size_t n = cp.charLength(text, i);
        if (n == 1 && isForeign(actions[b])) {
            out.append(text, copied, i - copied);
            if (const std::optional<char32_t> c = foreign_char::at(text, i)) {
                appendForeignChar(out, *c, actions[b]);
                i += foreign_char::kLength;
            } else {
                appendReplacement(out, cp, b, withoutEscape(actions[b]));
                ++i;
            }
            copied = i;
            continue;
        }
        if (n == 1 && actions[b] != Action::Copy) {
            out.append(text, copied, i - copied);
            appendReplacement(out, cp, b, actions[b]);
            copied = i + 1;
        } else if (isC1Control(cp, text, i, n)) {
            out.append(text, copied, i - copied);
            if (isText) {
                out += kReplacementCharacter;
            } else {
                appendPercent(out, static_cast<unsigned char>(text[i]));
                appendPercent(out, static_cast<unsigned char>(text[i + 1]));
            }
            copied = i + n;
        }
        i += n;
    }
    out.append(text, copied, std::string_view::npos);
}

} // namespace

std::string ownWords(const CodePage& cp, std::string_view utf8)
{
    return convertText(Charset::Utf8, utf8, cp).value_or(encodeText(cp, utf8));
}

void appendEscaped(std::string& out, const CodePage& cp, std::string_view text, PathStyle style)
{
    appendReplacing(out, cp, text, style == PathStyle::Windows ? kWindowsTextActions : kTextActions);
}

void appendEscapedTitle(std::string& out, const CodePage& cp, std::string_view title)
{
    appendReplacing(out, cp, title, kTitleActions);
}

void appendHref(std::string& out, const CodePage& cp, PathStyle style, std::string_view path)
{
    out += style == PathStyle::Windows ? "file:///" : "file://";
    appendHrefPart(out, cp, style, path);
}

void appendHrefPart(std::string& out, const CodePage& cp, PathStyle style, std::string_view part)
{
    if (style == PathStyle::Windows)
        appendReplacing(out, cp, part, kWindowsHrefActions);
    else
        appendReplacing(out, cp, part, cp.kind() == CodePage::Kind::Utf8 ? kPosixUtf8HrefActions : kPosixHrefActions);
}

bool isPlainName(PathStyle style, std::string_view name)
{
    const std::array<bool, 256>& plain = style == PathStyle::Windows ? kWindowsPlainNameBytes : kPosixPlainNameBytes;
    for (const char c : name)
        if (!plain[static_cast<unsigned char>(c)]) return false;
    return true;
}

void slashesFromBackslashes(const CodePage& cp, std::string& text, std::size_t from)
{
    text.replace(from, std::string::npos, ansi::replaceChar(cp, std::string_view(text).substr(from), '\\', '/'));
}

std::string escaped(const CodePage& cp, std::string_view text, PathStyle style)
{
    std::string out;
    appendEscaped(out, cp, text, style);
    return out;
}

} // namespace yoriyori::page_text
