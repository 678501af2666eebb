// The directory line and the link line of any path and title: no "<" or "&" of the
// file system's or the title's comes out as markup, and the link, decoded, gives back
// the path.
#include "AnsiString.h"
#include "DirectoryLister.h"
#include "FileAccess.h"
#include "ForeignChar.h"
#include "FuzzInput.h"
#include "LinkPageRun.h"
#include "QuietHost.h"

#include <cstdlib>

using namespace yoriyori;

namespace {

// One folder holding one file.
class OneFileLister : public DirectoryLister {
public:
    OneFileLister(std::string folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {}
    ListingResult list(const std::string& directoryPath) override
    {
        if (directoryPath != folder_) return ListingFailure {"not the fuzzed folder"};
        return DirectoryListing {std::nullopt, {{name_, false}}};
    }

private:
    std::string folder_;
    std::string name_;
};

// The length of the decimal character reference ("&#9243;") at i, or 0: how a page in a
// code page shows a character that must not stand as itself (a control's picture).
std::size_t numericReferenceAt(std::string_view text, std::size_t i)
{
    if (text.substr(i, 2) != "&#") return 0;
    std::size_t end = i + 2;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end > i + 2 && end < text.size() && text[end] == ';' ? end + 1 - i : 0;
}

// The text with the markup's own entities turned back into their characters; aborts on a
// markup character that stands as itself. A line's text may also hold numeric references,
// which stand for a character that is no markup; a link's address may not.
std::string withoutEntities(std::string_view text, bool numericReferences)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t n = numericReferences ? numericReferenceAt(text, i) : 0) {
            out += '?';
            i += n - 1;
            continue;
        }
        bool replaced = false;
        for (const auto& [entity, c] : {std::pair {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&amp;", '&'}}) {
            const std::string_view e(entity);
            if (text.substr(i, e.size()) == e) {
                out += c;
                i += e.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            if ((text[i] == '&' || text[i] == '<' || text[i] == '>' || text[i] == '"')) std::abort();
            out += text[i];
        }
    }
    return out;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    std::abort();
}

std::string withoutPercents(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            if (i + 2 >= text.size()) std::abort();
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const bool windows = input.byte() % 2;
    const CodePage cp = windows ? CodePage::cp932() : CodePage::utf8();
    const std::string title = input.piece();
    std::string path = input.rest();
    if (path == "<hr>" || path.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return 0;
    // No Windows name holds 0x1A: in a Windows path it only ever starts the escape of a
    // character outside the code page, which the platform makes and its own tests cover.
    if (windows && path.find(foreign_char::kEscape) != std::string::npos) return 0;
    path = (windows ? "C:\\" : "/") + path;
    // The writer lower-cases the extension; keep every path eligible for a title.
    path += ".htm";

    // The walk finds the path as the name of one file in its folder.
    const PathStyle style = windows ? PathStyle::Windows : PathStyle::Posix;
    const std::size_t cut = ansi::lastDelimiter(cp, path, std::string(1, separatorOf(style))) + 1;
    const std::string folder = path.substr(0, cut);
    EngineEnvironment env {cp,
                           style,
                           std::make_shared<OneFileLister>(folder, path.substr(cut)),
                           WordSortCollator("", cp),
                           [] { return std::string("1999/03/31"); },
                           [&title](const std::string&, const EnoughRead&) { return "<title>" + title + "</title>"; }};
    // One file: workers would only add threads to every input.
    env.readAheadWorkers = 0;
    // With no output name the save fails: nothing is written.
    QuietHost host(true, "");
    TStringList fileList;
    PageBuffer page;
    const RunReport report = runLinkPage(host, env, folder, "/nonexistent-yoriyori-folder/", fileList, page);
    if (report.links != 1 || report.saved() || fileList.Count() != 3 || fileList[1] != path) std::abort();

    if (page.lineCount() < 8) std::abort();
    const std::string directoryLine(page.line(5));
    const std::string link(page.line(7));
    const std::string head = "<li><a href=\"";
    const std::size_t hrefEnd = link.find("\">");
    if (link.compare(0, head.size(), head) != 0 || hrefEnd == std::string::npos) std::abort();
    if (link.size() < 4 || link.compare(link.size() - 4, 4, "</a>") != 0) std::abort();
    const std::string_view text(link.data() + hrefEnd + 2, link.size() - hrefEnd - 6);
    if (text.find('<') != std::string_view::npos || text.find('>') != std::string_view::npos) std::abort();
    withoutEntities(directoryLine, true);

    std::string address =
        withoutPercents(withoutEntities(std::string_view(link).substr(head.size(), hrefEnd - head.size()), false));
    std::string expected = (windows ? "file:///" : "file://") + path;
    if (windows) {
        // The Windows page turns every real backslash of the line into a slash.
        std::string slashed;
        for (std::size_t i = 0; i < expected.size();) {
            const std::size_t n = cp.charLength(expected, i);
            slashed += n == 1 && expected[i] == '\\' ? std::string("/") : expected.substr(i, n);
            i += n;
        }
        expected = slashed;
    }
    if (address != expected) std::abort();
    return 0;
}
