/*
 * Builds the link page line by line in a page buffer. Room is reserved first, then the groups and
 * their files are walked in the order given, so the same two indexes serve the names, the link
 * texts and the titles found ahead. A group's link text is used as it came or made on the spot.
 * The host hears of a file only once its line is complete.
 */
#include "page/LinkPageWriter.h"

#include "page/PageText.h"
#include "titles/PageTitles.h"
#include "titles/TitleReader.h"

#include <string_view>

namespace yoriyori {

LinkPageWriter::LinkPageWriter(EngineHost& host, const EngineEnvironment& environment, TitleReader& titles)
    : host_(host), environment_(environment), titles_(titles)
{
}

std::size_t LinkPageWriter::render(const std::vector<FileGroup>& groups, PageBuffer& page)
{
    const CodePage& cp = environment_.codePage;
    reserveFor(groups, page);
    page.addLine("<html><head><title>KIMRO</title></head>");
    page.addLine(R"(<body bgcolor="#fffff0" text="#000000" link="#1100FF" vlink="#6600FF">)");
    // Unlike the ASCII lines above, these hold Japanese, so they go through ownWords to reach the
    // page's code page.
    page.addLine(page_text::ownWords(cp, "<h2>ファイル一覧</h2>"));
    page.addLine(page_text::ownWords(cp, "<p>作成日時：" + environment_.dateTimeText() + "</p>"));

    PageTitles ahead(environment_, groups, host_);
    std::size_t links = 0;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        page.addLine(kGroupMarker);
        const FileGroup& files = groups[group];
        // A group the walk filtered itself comes without its text.
        const GroupText made = files.text.empty() ? GroupText(environment_, files.directory, files.names) : GroupText();
        // A reference to one of two objects, not a copy: made has to live as long as text, to the
        // end of this group.
        const GroupText& text = files.text.empty() ? made : files.text;
        if (!files.names.empty()) {
            page.addLine(text.directoryLine());
            page.addLine("<ul>");
        }
        for (std::size_t file = 0; file < files.names.size(); ++file) {
            addLinkLine(page, files, text, ahead, group, file);
            host_.fileListed(text.shownName(file));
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

void LinkPageWriter::reserveFor(const std::vector<FileGroup>& groups, PageBuffer& page) const
{
    // The head and the end, then per group its marker, directory line and list tags.
    std::size_t bytes = 512;
    // One group of three files reserves 8 + 4 + 3 = 15 lines.
    std::size_t lines = 8;
    for (const FileGroup& files : groups) {
        bytes += files.directory.size() + 32;
        lines += 4 + files.names.size();
        if (!files.text.empty()) {
            bytes += files.text.linkLineBytes();
        } else {
            // A link line holds its path twice, its name again and some markup.
            for (const std::string& name : files.names) bytes += 2 * (files.directory.size() + name.size()) + 32;
        }
    }
    // Titles, when wanted, add a little to each line.
    page.reserve(bytes + bytes / 8, lines);
}

void LinkPageWriter::addLinkLine(PageBuffer& page, const FileGroup& files, const GroupText& text, PageTitles& ahead,
                                 std::size_t group, std::size_t file)
{
    std::string& line = page.beginLine();
    line += text.linkHead(file);
    // The host is asked anew for each eligible file, so its answer can change partway down the
    // page.
    if (text.mayHaveTitle(file) && host_.titlesWanted()) {
        const std::string path = files.directory + files.names[file];
        // Head and tail already have their slashes, so only the title, from start on, is
        // converted: on Windows a title "A\B" of x.txt gives "A/B / x.txt" as the link's text.
        const std::size_t start = line.size();
        page_text::appendEscapedTitle(line, environment_.codePage, titles_.take(path, ahead.title(group, file, path)));
        if (environment_.pathStyle == PathStyle::Windows)
            page_text::slashesFromBackslashes(environment_.codePage, line, start);
        line += " / ";
    }
    line += text.linkTail(file);
    page.endLine();
}

} // namespace yoriyori
