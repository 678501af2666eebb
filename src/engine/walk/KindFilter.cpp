/*
 * Sorts file names into kinds by their extension and tells whether a selection wants them.
 * isSelectedName gets the kind from kindOfName, which tries kRules from top to bottom, and then
 * asks contains for that kind's flag. A name with no dot or no matching rule has no kind and is
 * not selected.
 */
#include "KindFilter.h"

#include "AnsiString.h"

#include <array>

namespace yoriyori {

namespace {

struct KindRule {
    FileKind kind;
    std::string_view prefix; // the extension itself and every longer one that begins with it
    std::string_view exact;  // one more extension matched only as a whole
};

constexpr std::array<KindRule, 6> kRules {{
    {FileKind::Html, "htm", ""},
    {FileKind::Html, "cgi", ""},
    {FileKind::Jpg, "jpg", "jpeg"},
    {FileKind::Gif, "gif", ""},
    {FileKind::Mid, "mid", ""},
    {FileKind::Txt, "txt", ""},
}};

} // namespace

bool KindSelection::contains(FileKind kind) const
{
    switch (kind) {
    case FileKind::Html: return html;
    case FileKind::Jpg: return jpg;
    case FileKind::Gif: return gif;
    case FileKind::Mid: return mid;
    case FileKind::Txt: return txt;
    }
    return false;
}

std::optional<FileKind> kindOfName(const CodePage& cp, std::string_view name)
{
    const std::size_t dot = ansi::lastDelimiter(cp, name, ".");
    if (dot == ansi::npos) return std::nullopt;
    const std::string_view ext = name.substr(dot + 1);
    for (const KindRule& rule : kRules) {
        // Without the emptiness test, a name ending in a dot would equal the empty exact of the
        // first rule and count as Html.
        if (ansi::equalsIgnoringAsciiCase(ext, rule.prefix) ||
            (!rule.exact.empty() && ansi::equalsIgnoringAsciiCase(ext, rule.exact)))
            return rule.kind;
        // So "html" is Html because it begins with "htm", while "jpeg" does not begin with "jpg"
        // and needs its exact entry.
        if (ext.size() > rule.prefix.size() &&
            ansi::equalsIgnoringAsciiCase(ext.substr(0, rule.prefix.size()), rule.prefix))
            return rule.kind;
    }
    return std::nullopt;
}

bool isSelectedName(const KindSelection& selection, const CodePage& cp, std::string_view name)
{
    const std::optional<FileKind> kind = kindOfName(cp, name);
    return kind && selection.contains(*kind);
}

} // namespace yoriyori
