/*
 * Writes the link page into a buffer: the header, then for each group a marker, its folder and its
 * list of links, then the end. The groups are walked by index, and the same two indexes pick the
 * matching title from those prepared ahead. Each link is built in place in the buffer's current
 * line, and the host is told of it and given time to repaint before the next one.
 */
#include "LinkPageWriter.h"

#include "AnsiString.h"
#include "GroupMarker.h"
#include "PageText.h"
#include "PageTitles.h"
#include "ShownName.h"
#include "TitleEligibility.h"
#include "TitleReader.h"
#include "UnicodeText.h"

#include <string_view>

namespace yoriyori {

LinkPageWriter::LinkPageWriter(EngineHost& host, const EngineEnvironment& environment, TitleReader& titles)
    : host_(host), environment_(environment), titles_(titles)
{
}

std::size_t LinkPageWriter::render(const std::vector<FileGroup>& groups, PageBuffer& page)
{
    const CodePage& cp = environment_.codePage;
    page.addLine("<html><head><title>KIMRO</title></head>");
    page.addLine(R"(<body bgcolor="#fffff0" text="#000000" link="#1100FF" vlink="#6600FF">)");
    page.addLine(encodeText(cp, "<h2>ファイル一覧</h2>"));
    page.addLine(encodeText(cp, "<p>作成日時：" + environment_.dateTimeText() + "</p>"));

    // Made once for all groups, before the first link; its indexes are those of this list, so the
    // groups must stay unchanged while the loop runs.
    PageTitles ahead(environment_, groups);
    std::size_t links = 0;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        page.addLine(kGroupMarker);
        const FileGroup& files = groups[group];
        for (std::size_t file = 0; file < files.names.size(); ++file) {
            const std::string path = files.directory + files.names[file];
            // The folder line and the opening tag come with the first file, the closing tag after
            // the last, so a group is expected to hold at least one name.
            if (file == 0) {
                page.addLine(directoryLine(path));
                page.addLine("<ul>");
            }
            addLinkLine(page, path, ahead, group, file);
            // Reading titles can take long; the window keeps painting meanwhile.
            host_.processMessagesWithoutInput();
            ++links;
        }
        page.addLine("</ul>");
    }
    page.addLine(kGroupMarker);
    page.addLine("</body></html>");
    return links;
}

std::string LinkPageWriter::directoryLine(const std::string& path) const
{
    const CodePage& cp = environment_.codePage;
    const PathStyle style = environment_.pathStyle;
    const std::size_t last = ansi::lastDelimiter(cp, path, std::string(1, separatorOf(style)));
    if (last == ansi::npos) return std::string();
    // A root keeps its separator: C:\ after a drive colon or a doubled backslash, / on POSIX.
    std::size_t end = last;
    if (last == 0) {
        end = 1;
    } else if (style == PathStyle::Windows) {
        const std::size_t before = ansi::lastDelimiter(cp, path.substr(0, last), "\\:");
        if (before != ansi::npos && before + 1 == last) end = last + 1;
    }
    return page_text::escaped(cp, shownName(path.substr(0, end), cp, environment_.legacyCharset), style);
}

void LinkPageWriter::addLinkLine(PageBuffer& page, const std::string& path, PageTitles& ahead, std::size_t group,
                                 std::size_t file)
{
    const CodePage& cp = environment_.codePage;
    const PathStyle style = environment_.pathStyle;
    const std::string_view delimiters = nameDelimitersOf(style);

    std::string& line = page.beginLine();
    // Marks where this link begins, so that the slash replacement below leaves anything already in
    // the string alone.
    const std::size_t start = line.size();
    line += "<li><a href=\"";
    page_text::appendHref(line, cp, style, path);
    line += "\">";
    // Eligibility is tested first, so the host is asked only about files that could have a title,
    // and its answer may change from one link to the next.
    if (isEligibleForTitle(cp, style, path) && host_.titlesWanted()) {
        page_text::appendEscapedTitle(line, cp, titles_.take(path, ahead.title(group, file, path)));
        line += " / ";
    }
    const std::string name = shownName(ansi::fileName(cp, path, delimiters), cp, environment_.legacyCharset);
    page_text::appendEscaped(line, cp, name, style);
    line += "</a>";
    // The host gets the name unescaped and with its backslashes, not as it stands in the link.
    host_.fileListed(name);
    // On Windows every backslash of the line, in the path, the title and the name
    // alike, becomes a slash; POSIX paths already use slashes.
    if (style == PathStyle::Windows)
        line.replace(start, std::string::npos, ansi::replaceChar(cp, std::string_view(line).substr(start), '\\', '/'));
    page.endLine();
}

} // namespace yoriyori
