/*
 * Prepares the page text of one folder's files: for each name the link up to where a title can
 * stand, the rest of the link, and the plain shown name, laid end to end in one string. Each link
 * keeps only end offsets into that string, and the accessors cut their views from it, so a view
 * lasts no longer than the text it points into.
 */
#include "GroupText.h"

#include "AnsiString.h"
#include "PageText.h"
#include "ShownName.h"
#include "TitleEligibility.h"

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
    // For /a.txt the last separator is at 0; cutting there would leave nothing, so end becomes 1
    // and the root's slash stays.
    if (last == 0) {
        end = 1;
    } else if (style == PathStyle::Windows) {
        // For \\a.txt last is 1 and the delimiter before it is at 0, so end is 2 and both
        // backslashes stay.
        const std::size_t before = ansi::lastDelimiter(cp, path.substr(0, last), "\\:");
        if (before != ansi::npos && before + 1 == last) end = last + 1;
    }
    return page_text::escaped(cp, shownName(path.substr(0, end), cp, environment.legacyCharset), style);
}

} // namespace

GroupText::GroupText(const EngineEnvironment& environment, const std::string& directory,
                     const std::vector<std::string>& names)
{
    const CodePage& cp = environment.codePage;
    const PathStyle style = environment.pathStyle;
    const std::string_view delimiters = nameDelimitersOf(style);
    links_.reserve(names.size());
    std::string path;
    for (const std::string& name : names) {
        path.assign(directory).append(name);
        // The first name's path serves for the whole group; with no names the line stays empty.
        if (links_.empty()) directoryLine_ = directoryLineOf(environment, path);
        Link link {};
        const std::size_t start = text_.size();
        text_ += "<li><a href=\"";
        page_text::appendHref(text_, cp, style, path);
        text_ += "\">";
        link.headEnd = text_.size();
        const std::string shown =
            yoriyori::shownName(ansi::fileName(cp, path, delimiters), cp, environment.legacyCharset);
        page_text::appendEscaped(text_, cp, shown, style);
        text_ += "</a>";
        // One byte for another: where the head ends stays.
        if (style == PathStyle::Windows) page_text::slashesFromBackslashes(cp, text_, start);
        link.tailEnd = text_.size();
        // Added after the slashes were replaced, so the plain name keeps its backslashes and has
        // no escaping.
        text_ += shown;
        link.shownEnd = text_.size();
        shownBytes_ += shown.size();
        link.mayHaveTitle = isEligibleForTitle(cp, style, path);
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
