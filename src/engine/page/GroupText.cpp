#include "page/GroupText.h"

#include "AnsiString.h"
#include "ShownName.h"
#include "page/PageText.h"
#include "titles/TitleEligibility.h"

namespace yoriyori {

namespace {

// The folder of path without its last separator, except a root, which keeps it: the
// backslash after a drive colon or after another backslash, or the POSIX root's slash.
std::string directoryLineOf(const EngineEnvironment& environment, const std::string& path)
{
    const CodePage& cp = environment.codePage;
    const PathStyle style = environment.pathStyle;
    const std::size_t last = ansi::lastDelimiter(cp, path, std::string(1, separatorOf(style)));
    if (last == ansi::npos) return std::string();
    std::size_t end = last;
    if (last == 0) {
        end = 1;
    } else if (style == PathStyle::Windows) {
        const std::size_t before = ansi::lastDelimiter(cp, path.substr(0, last), "\\:");
        if (before != ansi::npos && before + 1 == last) end = last + 1;
    }
    return page_text::escaped(cp, shownName(path.substr(0, end), cp, environment.legacyCharset), style);
}

} // namespace

GroupText::GroupText(const EngineEnvironment& environment, const std::string& directory,
                     const std::vector<std::string>& names)
{
    if (names.empty()) return;
    const CodePage& cp = environment.codePage;
    const PathStyle style = environment.pathStyle;
    directoryLine_ = directoryLineOf(environment, directory + names.front());
    // The folder ends in its separator, a whole character, so its part of every link is
    // escaped once.
    std::string linkStart = "<li><a href=\"";
    page_text::appendHref(linkStart, cp, style, directory);
    if (style == PathStyle::Windows) page_text::slashesFromBackslashes(cp, linkStart, 0);
    links_.reserve(names.size());
    // Each link holds its name three times (link, text, shown), mostly unescaped.
    std::size_t bytes = 0;
    for (const std::string& name : names) bytes += linkStart.size() + 3 * name.size() + 8;
    text_.reserve(bytes);
    std::string converted;
    for (const std::string& name : names) {
        Link link {};
        text_ += linkStart;
        const std::size_t nameStart = text_.size();
        std::string_view shown = name;
        // A plain name is its own link, its own text and the name shown.
        if (page_text::isPlainName(style, name)) {
            text_ += name;
            text_ += "\">";
            link.headEnd = text_.size();
            text_ += name;
            text_ += "</a>";
        } else {
            page_text::appendHrefPart(text_, cp, style, name);
            text_ += "\">";
            link.headEnd = text_.size();
            converted =
                yoriyori::shownName(ansi::fileName(cp, name, nameDelimitersOf(style)), cp, environment.legacyCharset);
            shown = converted;
            page_text::appendEscaped(text_, cp, shown, style);
            text_ += "</a>";
            // One byte for another: where the head ends stays.
            if (style == PathStyle::Windows) page_text::slashesFromBackslashes(cp, text_, nameStart);
        }
        link.tailEnd = text_.size();
        text_ += shown;
        link.shownEnd = text_.size();
        shownBytes_ += shown.size();
        link.mayHaveTitle = isEligibleForTitle(cp, style, name);
        links_.push_back(link);
    }
}

std::string_view GroupText::linkHead(std::size_t file) const
{
    const std::size_t start = startOf(file);
    return std::string_view(text_).substr(start, links_[file].headEnd - start);
}

std::string_view GroupText::linkTail(std::size_t file) const
{
    const Link& link = links_[file];
    return std::string_view(text_).substr(link.headEnd, link.tailEnd - link.headEnd);
}

std::string_view GroupText::shownName(std::size_t file) const
{
    const Link& link = links_[file];
    return std::string_view(text_).substr(link.tailEnd, link.shownEnd - link.tailEnd);
}

} // namespace yoriyori
