/*
 * Works out a page's charset from its byte-order mark, from what its markup declares or from a
 * code page. Labels are looked up in one table, kLabels, by way of charsetOfLabel. For markup,
 * declaredCharset first lets Prescan walk the tags for a meta element with a known charset, and
 * turns to the XML declaration only when that yields nothing. Prescan keeps one read position that
 * its helpers share and move forward, so each relies on where the one before it stopped. An empty
 * result can mean that nothing was declared or that the label is unknown.
 */
#include "titles/DeclaredCharset.h"

#include "AnsiString.h"

#include <algorithm>
#include <string>
#include <utility>

namespace yoriyori {

namespace {

// One spelling and the charset it selects. Names hold no surrounding blanks, since charsetOfLabel
// trims only the label it is given.
struct Label {
    std::string_view name;
    Charset charset;
};

// The labels browsers know, lower-case, and cp932, which Japanese pages use as well.
// x-user-defined stands for windows-1252, as browsers prescanning a page take it.
// clang-format off
constexpr Label kLabels[] {
    {"unicode-1-1-utf-8", Charset::Utf8}, {"unicode11utf8", Charset::Utf8}, {"unicode20utf8", Charset::Utf8},
    {"utf-8", Charset::Utf8}, {"utf8", Charset::Utf8}, {"x-unicode20utf8", Charset::Utf8},

    {"unicodefffe", Charset::Utf16Be}, {"utf-16be", Charset::Utf16Be},
    {"csunicode", Charset::Utf16Le}, {"iso-10646-ucs-2", Charset::Utf16Le}, {"ucs-2", Charset::Utf16Le},
    {"unicode", Charset::Utf16Le}, {"unicodefeff", Charset::Utf16Le}, {"utf-16", Charset::Utf16Le},
    {"utf-16le", Charset::Utf16Le},

    {"csshiftjis", Charset::ShiftJis}, {"ms932", Charset::ShiftJis}, {"ms_kanji", Charset::ShiftJis},
    {"shift-jis", Charset::ShiftJis}, {"shift_jis", Charset::ShiftJis}, {"sjis", Charset::ShiftJis},
    {"windows-31j", Charset::ShiftJis}, {"x-sjis", Charset::ShiftJis}, {"cp932", Charset::ShiftJis},
    {"cseucpkdfmtjapanese", Charset::EucJp}, {"euc-jp", Charset::EucJp}, {"x-euc-jp", Charset::EucJp},
    {"csiso2022jp", Charset::Iso2022Jp}, {"iso-2022-jp", Charset::Iso2022Jp},

    {"cseuckr", Charset::EucKr}, {"csksc56011987", Charset::EucKr}, {"euc-kr", Charset::EucKr},
    {"iso-ir-149", Charset::EucKr}, {"korean", Charset::EucKr}, {"ks_c_5601-1987", Charset::EucKr},
    {"ks_c_5601-1989", Charset::EucKr}, {"ksc5601", Charset::EucKr}, {"ksc_5601", Charset::EucKr},
    {"windows-949", Charset::EucKr},

    {"chinese", Charset::Gbk}, {"csgb2312", Charset::Gbk}, {"csiso58gb231280", Charset::Gbk},
    {"gb2312", Charset::Gbk}, {"gb_2312", Charset::Gbk}, {"gb_2312-80", Charset::Gbk}, {"gbk", Charset::Gbk},
    {"iso-ir-58", Charset::Gbk}, {"x-gbk", Charset::Gbk},
    {"gb18030", Charset::Gb18030},
    {"big5", Charset::Big5}, {"big5-hkscs", Charset::Big5}, {"cn-big5", Charset::Big5}, {"csbig5", Charset::Big5},
    {"x-x-big5", Charset::Big5},

    {"866", Charset::Ibm866}, {"cp866", Charset::Ibm866}, {"csibm866", Charset::Ibm866}, {"ibm866", Charset::Ibm866},

    {"csisolatin2", Charset::Iso8859_2}, {"iso-8859-2", Charset::Iso8859_2}, {"iso-ir-101", Charset::Iso8859_2},
    {"iso8859-2", Charset::Iso8859_2}, {"iso88592", Charset::Iso8859_2}, {"iso_8859-2", Charset::Iso8859_2},
    {"iso_8859-2:1987", Charset::Iso8859_2}, {"l2", Charset::Iso8859_2}, {"latin2", Charset::Iso8859_2},

    {"csisolatin3", Charset::Iso8859_3}, {"iso-8859-3", Charset::Iso8859_3}, {"iso-ir-109", Charset::Iso8859_3},
    {"iso8859-3", Charset::Iso8859_3}, {"iso88593", Charset::Iso8859_3}, {"iso_8859-3", Charset::Iso8859_3},
    {"iso_8859-3:1988", Charset::Iso8859_3}, {"l3", Charset::Iso8859_3}, {"latin3", Charset::Iso8859_3},

    {"csisolatin4", Charset::Iso8859_4}, {"iso-8859-4", Charset::Iso8859_4}, {"iso-ir-110", Charset::Iso8859_4},
    {"iso8859-4", Charset::Iso8859_4}, {"iso88594", Charset::Iso8859_4}, {"iso_8859-4", Charset::Iso8859_4},
    {"iso_8859-4:1988", Charset::Iso8859_4}, {"l4", Charset::Iso8859_4}, {"latin4", Charset::Iso8859_4},

    {"csisolatincyrillic", Charset::Iso8859_5}, {"cyrillic", Charset::Iso8859_5}, {"iso-8859-5", Charset::Iso8859_5},
    {"iso-ir-144", Charset::Iso8859_5}, {"iso8859-5", Charset::Iso8859_5}, {"iso88595", Charset::Iso8859_5},
    {"iso_8859-5", Charset::Iso8859_5}, {"iso_8859-5:1988", Charset::Iso8859_5},

    {"arabic", Charset::Iso8859_6}, {"asmo-708", Charset::Iso8859_6}, {"csiso88596e", Charset::Iso8859_6},
    {"csiso88596i", Charset::Iso8859_6}, {"csisolatinarabic", Charset::Iso8859_6}, {"ecma-114", Charset::Iso8859_6},
    {"iso-8859-6", Charset::Iso8859_6}, {"iso-8859-6-e", Charset::Iso8859_6}, {"iso-8859-6-i", Charset::Iso8859_6},
    {"iso-ir-127", Charset::Iso8859_6}, {"iso8859-6", Charset::Iso8859_6}, {"iso88596", Charset::Iso8859_6},
    {"iso_8859-6", Charset::Iso8859_6}, {"iso_8859-6:1987", Charset::Iso8859_6},

    {"csisolatingreek", Charset::Iso8859_7}, {"ecma-118", Charset::Iso8859_7}, {"elot_928", Charset::Iso8859_7},
    {"greek", Charset::Iso8859_7}, {"greek8", Charset::Iso8859_7}, {"iso-8859-7", Charset::Iso8859_7},
    {"iso-ir-126", Charset::Iso8859_7}, {"iso8859-7", Charset::Iso8859_7}, {"iso88597", Charset::Iso8859_7},
    {"iso_8859-7", Charset::Iso8859_7}, {"iso_8859-7:1987", Charset::Iso8859_7}, {"sun_eu_greek", Charset::Iso8859_7},

    {"csiso88598e", Charset::Iso8859_8}, {"csisolatinhebrew", Charset::Iso8859_8}, {"hebrew", Charset::Iso8859_8},
    {"iso-8859-8", Charset::Iso8859_8}, {"iso-8859-8-e", Charset::Iso8859_8}, {"iso-ir-138", Charset::Iso8859_8},
    {"iso8859-8", Charset::Iso8859_8}, {"iso88598", Charset::Iso8859_8}, {"iso_8859-8", Charset::Iso8859_8},
    {"iso_8859-8:1988", Charset::Iso8859_8}, {"visual", Charset::Iso8859_8},
    {"csiso88598i", Charset::Iso8859_8I}, {"iso-8859-8-i", Charset::Iso8859_8I}, {"logical", Charset::Iso8859_8I},

    {"csisolatin6", Charset::Iso8859_10}, {"iso-8859-10", Charset::Iso8859_10}, {"iso-ir-157", Charset::Iso8859_10},
    {"iso8859-10", Charset::Iso8859_10}, {"iso885910", Charset::Iso8859_10}, {"l6", Charset::Iso8859_10},
    {"latin6", Charset::Iso8859_10},
    {"iso-8859-13", Charset::Iso8859_13}, {"iso8859-13", Charset::Iso8859_13}, {"iso885913", Charset::Iso8859_13},
    {"iso-8859-14", Charset::Iso8859_14}, {"iso8859-14", Charset::Iso8859_14}, {"iso885914", Charset::Iso8859_14},
    {"csisolatin9", Charset::Iso8859_15}, {"iso-8859-15", Charset::Iso8859_15}, {"iso8859-15", Charset::Iso8859_15},
    {"iso885915", Charset::Iso8859_15}, {"iso_8859-15", Charset::Iso8859_15}, {"l9", Charset::Iso8859_15},
    {"iso-8859-16", Charset::Iso8859_16},

    {"cskoi8r", Charset::Koi8R}, {"koi", Charset::Koi8R}, {"koi8", Charset::Koi8R}, {"koi8-r", Charset::Koi8R},
    {"koi8_r", Charset::Koi8R}, {"koi8-ru", Charset::Koi8U}, {"koi8-u", Charset::Koi8U},
    {"csmacintosh", Charset::Macintosh}, {"mac", Charset::Macintosh}, {"macintosh", Charset::Macintosh},
    {"x-mac-roman", Charset::Macintosh}, {"x-mac-cyrillic", Charset::MacCyrillic},
    {"x-mac-ukrainian", Charset::MacCyrillic},

    {"dos-874", Charset::Windows874}, {"iso-8859-11", Charset::Windows874}, {"iso8859-11", Charset::Windows874},
    {"iso885911", Charset::Windows874}, {"tis-620", Charset::Windows874}, {"windows-874", Charset::Windows874},
    {"cp1250", Charset::Windows1250}, {"windows-1250", Charset::Windows1250}, {"x-cp1250", Charset::Windows1250},
    {"cp1251", Charset::Windows1251}, {"windows-1251", Charset::Windows1251}, {"x-cp1251", Charset::Windows1251},
    {"ansi_x3.4-1968", Charset::Windows1252}, {"ascii", Charset::Windows1252}, {"cp1252", Charset::Windows1252},
    {"cp819", Charset::Windows1252}, {"csisolatin1", Charset::Windows1252}, {"ibm819", Charset::Windows1252},
    {"iso-8859-1", Charset::Windows1252}, {"iso-ir-100", Charset::Windows1252}, {"iso8859-1", Charset::Windows1252},
    {"iso88591", Charset::Windows1252}, {"iso_8859-1", Charset::Windows1252}, {"iso_8859-1:1987", Charset::Windows1252},
    {"l1", Charset::Windows1252}, {"latin1", Charset::Windows1252}, {"us-ascii", Charset::Windows1252},
    {"windows-1252", Charset::Windows1252}, {"x-cp1252", Charset::Windows1252},
    {"x-user-defined", Charset::Windows1252},
    {"cp1253", Charset::Windows1253}, {"windows-1253", Charset::Windows1253}, {"x-cp1253", Charset::Windows1253},
    {"cp1254", Charset::Windows1254}, {"csisolatin5", Charset::Windows1254}, {"iso-8859-9", Charset::Windows1254},
    {"iso-ir-148", Charset::Windows1254}, {"iso8859-9", Charset::Windows1254}, {"iso88599", Charset::Windows1254},
    {"iso_8859-9", Charset::Windows1254}, {"iso_8859-9:1989", Charset::Windows1254}, {"l5", Charset::Windows1254},
    {"latin5", Charset::Windows1254}, {"windows-1254", Charset::Windows1254}, {"x-cp1254", Charset::Windows1254},
    {"cp1255", Charset::Windows1255}, {"windows-1255", Charset::Windows1255}, {"x-cp1255", Charset::Windows1255},
    {"cp1256", Charset::Windows1256}, {"windows-1256", Charset::Windows1256}, {"x-cp1256", Charset::Windows1256},
    {"cp1257", Charset::Windows1257}, {"windows-1257", Charset::Windows1257}, {"x-cp1257", Charset::Windows1257},
    {"cp1258", Charset::Windows1258}, {"windows-1258", Charset::Windows1258}, {"x-cp1258", Charset::Windows1258},
};
// clang-format on

bool isBlank(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

// The caller keeps at within text, because substr throws beyond its end. Close to the end the
// piece is shorter than lowerPrefix and does not match.
bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view lowerPrefix)
{
    return ansi::equalsIgnoringAsciiCase(text.substr(at, lowerPrefix.size()), lowerPrefix);
}

// A meta element's declaration after the prescan has read it: UTF-16 means UTF-8.
std::optional<Charset> asPrescanned(std::optional<Charset> charset)
{
    // An empty charset equals neither of the two and passes through unchanged.
    if (charset == Charset::Utf16Le || charset == Charset::Utf16Be) return Charset::Utf8;
    return charset;
}

// The charset named in a Content-Type value: "text/html; charset=Shift_JIS".
std::optional<Charset> charsetOfContent(std::string_view content)
{
    // Each round looks for the next "charset" from at on; a round that finds no "=" behind it
    // moves at forward, so the search ends.
    for (std::size_t at = 0;;) {
        std::size_t found = std::string_view::npos;
        for (std::size_t i = at; i < content.size() && found == std::string_view::npos; ++i)
            if (startsWithNoCase(content, i, "charset")) found = i;
        if (found == std::string_view::npos) return std::nullopt;
        // Seven is the length of "charset". In "text/html; charset=Shift_JIS" the word is found at
        // 11, so i becomes 18, the place of the "=".
        std::size_t i = found + 7;
        while (i < content.size() && isBlank(content[i])) ++i;
        if (i == content.size() || content[i] != '=') {
            at = i; // "charset" without "=": look further on
            continue;
        }
        ++i;
        while (i < content.size() && isBlank(content[i])) ++i;
        if (i == content.size()) return std::nullopt;
        // A quoted label runs to the next quote of the same kind; without one the value declares
        // nothing.
        if (content[i] == '"' || content[i] == '\'') {
            const std::size_t close = content.find(content[i], i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            return charsetOfLabel(content.substr(i + 1, close - i - 1));
        }
        // An unquoted label ends at a blank or ";", so "charset=euc-jp;x" gives "euc-jp".
        std::size_t end = i;
        while (end < content.size() && !isBlank(content[end]) && content[end] != ';') ++end;
        return charsetOfLabel(content.substr(i, end - i));
    }
}

// Reads the start of a page as the browsers' prescan does, byte by byte, through
// comments, tags and their attributes.
class Prescan {
public:
    // Only a view is kept, so the text must outlive the object.
    explicit Prescan(std::string_view head) : head_(head) {}

    // Goes from "<" to "<" and returns the first declaration that gives a known charset. Each
    // branch leaves at_ beyond what it dealt with, so the loop moves on; at_ may end up past the
    // text, where find simply returns npos.
    std::optional<Charset> metaCharset()
    {
        // Everything the prescan looks at starts with "<".
        while ((at_ = head_.find('<', at_)) != std::string_view::npos) {
            if (startsWith("<!--")) {
                // The search begins at the dashes that open the comment, so they can close it too:
                // "<!-->" is a complete comment, and at_ moves on by 5.
                const std::size_t end = head_.find("-->", at_ + 2);
                if (end == std::string_view::npos) return std::nullopt;
                at_ = end + 3;
                continue;
            }
            // The byte after the name must be a blank or "/", so "<metadata" is left to the branch
            // for ordinary tags.
            if (startsWithNoCase(head_, at_, "<meta") && at_ + 5 < head_.size() &&
                (isBlank(head_[at_ + 5]) || head_[at_ + 5] == '/')) {
                at_ += 5;
                // An element without a usable declaration does not end the search: metaElement has
                // read up to its ">" or the end of the text, and the walk goes on behind that.
                if (const std::optional<Charset> charset = metaElement()) return charset;
                ++at_;
                continue;
            }
            if (head_[at_] == '<' && (isLetterAt(at_ + 1) || (byteAt(at_ + 1) == '/' && isLetterAt(at_ + 2)))) {
                while (at_ < head_.size() && !isBlank(head_[at_]) && head_[at_] != '>') ++at_;
                // The attributes are read only to be passed over: a quoted value may contain ">"
                // or "<meta", and neither must be taken for markup.
                while (attribute()) {
                }
                ++at_;
                continue;
            }
            if (startsWith("<!") || startsWith("</") || startsWith("<?")) {
                // This also passes over an XML declaration, which declaredCharset tries
                // separately.
                const std::size_t end = head_.find('>', at_ + 2);
                if (end == std::string_view::npos) return std::nullopt;
                at_ = end + 1;
                continue;
            }
            // A "<" that opens no markup, as in "a < b", is plain text.
            ++at_;
        }
        return std::nullopt;
    }

private:
    // The value stays empty for a name without "=". Both parts are lower-cased, so metaElement can
    // compare them with plain ==.
    struct Attribute {
        std::string name;
        std::string value;
    };

    bool startsWith(std::string_view prefix) const { return head_.substr(at_, prefix.size()) == prefix; }
    // Past the end this gives a NUL, which matches none of the characters it is compared with, so
    // looking ahead needs no length check.
    char byteAt(std::size_t i) const { return i < head_.size() ? head_[i] : '\0'; }
    bool isLetterAt(std::size_t i) const
    {
        const char c = ansi::asciiLower(byteAt(i));
        return c >= 'a' && c <= 'z';
    }
    void skipBlanks()
    {
        while (at_ < head_.size() && isBlank(head_[at_])) ++at_;
    }

    // The declaration of the meta element whose attributes start here, if it makes one.
    std::optional<Charset> metaElement()
    {
        // Only the first attribute of a name counts, and only these three names do
        // anything: flags for them keep a tag of a million attributes linear.
        bool seenHttpEquiv = false;
        bool seenContent = false;
        bool seenCharset = false;
        // The order of attributes must not matter, so what http-equiv says is noted here and
        // weighed only after the last attribute.
        bool gotPragma = false;
        // Empty until content has given a known charset or a charset attribute has appeared. It is
        // true for content, which counts only together with http-equiv, and false for charset=,
        // which stands alone.
        std::optional<bool> needPragma;
        std::optional<Charset> charset;
        while (const std::optional<Attribute> a = attribute()) {
            // The exchange runs only when the name matches, so the first such attribute sets the
            // flag and a repeat falls through unused.
            if (a->name == "http-equiv" && !std::exchange(seenHttpEquiv, true)) {
                gotPragma = a->value == "content-type";
            } else if (a->name == "content" && !std::exchange(seenContent, true)) {
                // A charset already found is not replaced by content, while charset= below does
                // replace one from content. With charset=utf-8 and a content that names Shift_JIS,
                // the result is UTF-8 in either order.
                if (!charset) {
                    charset = charsetOfContent(a->value);
                    if (charset) needPragma = true;
                }
            } else if (a->name == "charset" && !std::exchange(seenCharset, true)) {
                // An unknown label leaves charset empty, even if content had given one before.
                charset = charsetOfLabel(a->value);
                needPragma = false;
            }
        }
        // A charset from content is dropped when http-equiv is absent or is not "content-type".
        if (!needPragma || (*needPragma && !gotPragma)) return std::nullopt;
        return asPrescanned(charset);
    }

    // The next attribute of a tag, its name and value lower-cased; nothing at the end
    // of the tag or of the text.
    std::optional<Attribute> attribute()
    {
        while (at_ < head_.size() && (isBlank(head_[at_]) || head_[at_] == '/')) ++at_;
        // at_ stays on the ">", so the callers can step over it themselves.
        if (at_ >= head_.size() || head_[at_] == '>') return std::nullopt;
        Attribute a;
        for (;; ++at_) {
            if (at_ >= head_.size()) return std::nullopt;
            const char c = head_[at_];
            // An "=" in first place belongs to the name, so a value never comes without a name.
            if (c == '=' && !a.name.empty()) break;
            if (isBlank(c)) {
                skipBlanks();
                // A blank ends the name, but "=" may still follow: "charset = x" has a value,
                // while in "async src" at_ is left on the "s" of the next name.
                if (byteAt(at_) != '=') return a;
                break;
            }
            if (c == '/' || c == '>') return a;
            a.name += ansi::asciiLower(c);
        }
        ++at_; // the "="
        skipBlanks();
        if (at_ >= head_.size()) return std::nullopt;
        const char quote = head_[at_];
        if (quote == '"' || quote == '\'') {
            // Between quotes only the same quote ends the value; blanks, "/" and ">" are part of
            // it.
            for (++at_;; ++at_) {
                if (at_ >= head_.size()) return std::nullopt;
                if (head_[at_] == quote) {
                    ++at_;
                    return a;
                }
                a.value += ansi::asciiLower(head_[at_]);
            }
        }
        // With nothing after the "=" the value is empty, and the ">" is left to end the tag.
        if (quote == '>') return a;
        // A "/" does not end an unquoted value, so "text/html" is read whole.
        for (; at_ < head_.size(); ++at_) {
            if (isBlank(head_[at_]) || head_[at_] == '>') return a;
            a.value += ansi::asciiLower(head_[at_]);
        }
        // A value cut off by the end of the text is dropped, since it might be half a label:
        // "iso-8859-15" without its last byte would read "iso-8859-1", which selects another
        // charset.
        return std::nullopt;
    }

    std::string_view head_;
    std::size_t at_ = 0;
};

// The encoding= of an XML declaration that opens the page: <?xml version="1.0" encoding="EUC-JP"?>.
std::optional<Charset> xmlDeclarationCharset(std::string_view head)
{
    // The declaration has to begin at the first byte, and the blank keeps "<?xml-stylesheet" out.
    // The length is tested before head[5] is read.
    if (head.substr(0, 5) != "<?xml" || head.size() < 6 || !isBlank(head[5])) return std::nullopt;
    const std::string_view declaration = head.substr(0, head.find("?>"));
    // Without "?>" find gives npos and substr the whole head, so equal sizes mean that the
    // declaration is not closed.
    if (declaration.size() == head.size()) return std::nullopt;
    std::size_t i = declaration.find("encoding");
    if (i == std::string_view::npos) return std::nullopt;
    i += 8;
    while (i < declaration.size() && isBlank(declaration[i])) ++i;
    if (i == declaration.size() || declaration[i] != '=') return std::nullopt;
    ++i;
    while (i < declaration.size() && isBlank(declaration[i])) ++i;
    // Unlike in a Content-Type value, the label must be quoted here.
    if (i == declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) return std::nullopt;
    const std::size_t close = declaration.find(declaration[i], i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return asPrescanned(charsetOfLabel(declaration.substr(i + 1, close - i - 1)));
}

} // namespace

bool readsAlikeInEveryCharset(std::string_view text)
{
    // The cast matters where char is signed: the byte 0x82 would be -126 and pass as below 0x80.
    // Empty text gives true.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '\x1B'; });
}

std::optional<Charset> charsetOfLabel(std::string_view label)
{
    while (!label.empty() && isBlank(label.front())) label.remove_prefix(1);
    while (!label.empty() && isBlank(label.back())) label.remove_suffix(1);
    // The table has no empty name, so a label of nothing but blanks finds no entry.
    for (const Label& known : kLabels)
        if (ansi::equalsIgnoringAsciiCase(label, known.name)) return known.charset;
    return std::nullopt;
}

std::optional<Charset> charsetOfByteOrderMark(std::string_view page)
{
    // substr stops at the page's end, so a page shorter than a mark just fails to match.
    if (page.substr(0, 3) == "\xEF\xBB\xBF") return Charset::Utf8;
    if (page.substr(0, 2) == "\xFF\xFE") return Charset::Utf16Le;
    if (page.substr(0, 2) == "\xFE\xFF") return Charset::Utf16Be;
    return std::nullopt;
}

std::optional<Charset> declaredCharset(std::string_view head)
{
    // A meta element wins over the XML declaration; one with an unknown label counts as none and
    // leaves the choice to the XML declaration.
    if (const std::optional<Charset> meta = Prescan(head).metaCharset()) return meta;
    return xmlDeclarationCharset(head);
}

std::optional<Charset> charsetOfCodePage(const CodePage& cp)
{
    switch (cp.kind()) {
    case CodePage::Kind::DoubleByte:
        // Each case of this inner switch returns, so control does not run on into the Utf8 case.
        switch (cp.windowsNumber()) {
        case 932: return Charset::ShiftJis;
        case 936: return Charset::Gbk;
        case 949: return Charset::EucKr;
        case 950: return Charset::Big5;
        default: return std::nullopt;
        }
    case CodePage::Kind::Utf8: return Charset::Utf8;
    case CodePage::Kind::SingleByte: break;
    }
    // A single-byte code page is looked up by its ICU name as if a page had declared it; a name
    // missing from kLabels gives nothing.
    return charsetOfLabel(cp.icuName());
}

} // namespace yoriyori
