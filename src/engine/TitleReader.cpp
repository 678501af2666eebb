/*
 * Cuts a title out of a page's lines or out of a file, and keeps a record of the files that could
 * not be read. read() finds the title on the calling thread through titleOfFile and hands it to
 * take(), which also accepts one found earlier elsewhere. titleOfFile touches no member, so a
 * failure travels inside the FileTitle until take() records it and raises the event.
 */
#include "TitleReader.h"

#include "AnsiString.h"
#include "PageHead.h"
#include "TitleInCodePage.h"
#include "UnicodeText.h"

#include <exception>
#include <new>

namespace yoriyori {

namespace {

constexpr std::size_t kStartTagLength = 7; // "<title>" and "<TITLE>"

struct StartTag {
    std::size_t at = ansi::npos;
    bool upperCase = false;
};

// The first start tag of a line: "<title>", or failing that "<TITLE>".
StartTag startTagIn(const CodePage& cp, std::string_view line)
{
    // A lower-case tag wins even behind an upper-case one: "<TITLE>a<title>b" gives position 8.
    const std::size_t lower = ansi::pos(cp, line, "<title>");
    if (lower != ansi::npos) return {lower, false};
    return {ansi::pos(cp, line, "<TITLE>"), true};
}

std::string titleFrom(const TStringList& lines, int i, std::size_t start, const CodePage& cp, bool upperCase)
{
    const std::string& line = lines[i];
    // Only a joined text is a copy: a line may be a whole page.
    const std::string joined = i + 3 < lines.Count() ? line + lines[i + 1] + lines[i + 2] : std::string();
    // start stays valid in the joined text, as the tag's own line comes first there.
    const std::string_view searched = i + 3 < lines.Count() ? std::string_view(joined) : std::string_view(line);

    std::size_t end = ansi::pos(cp, searched, upperCase ? "</TITLE>" : "</title>");
    if (end == ansi::npos && upperCase) end = ansi::pos(cp, searched, "/TITLE>");
    // Without an end tag the title stops with its own line, even when two more were joined.
    if (end == ansi::npos) end = line.size();

    const std::size_t from = start + kStartTagLength;
    // An end tag ahead of the start tag gives an empty title: for "</title><title>x", end is 0 and
    // from is 15.
    return end > from ? std::string(searched.substr(from, end - from)) : std::string();
}

} // namespace

TitleReader::TitleReader(RunEvents& events, const EngineEnvironment& environment)
    : events_(events), environment_(environment)
{
}

std::optional<std::string> TitleReader::titleOfLines(const TStringList& lines, const CodePage& cp)
{
    for (int i = 0; i < lines.Count(); ++i) {
        const StartTag tag = startTagIn(cp, lines[i]);
        if (tag.at != ansi::npos) return titleFrom(lines, i, tag.at, cp, tag.upperCase);
    }
    return std::nullopt;
}

std::string TitleReader::read(const std::string& path)
{
    return take(path, titleOfFile(environment_.readFile, path, environment_.codePage));
}

std::string TitleReader::take(const std::string& path, FileTitle title)
{
    if (title.unreadable) {
        unreadable_.push_back({path, *title.unreadable, title.resourcesExhausted});
        events_.titleUnreadable(path, *title.unreadable);
    }
    return std::move(title.text);
}

FileTitle TitleReader::titleOfFile(const ReadFile& readFile, const std::string& path, const CodePage& cp)
{
    PageHead head(cp);
    // bad_alloc is itself a std::exception, so its handler must come before the general one, which
    // would turn it into an unreadable file.
    try {
        head.finish(readFile(path, [&](std::string_view soFar) { return head.enoughOf(soFar); }));
    } catch (const std::bad_alloc&) {
        // Memory the run needs, not a fault of the file: it ends the run.
        throw;
    } catch (const ResourcesExhausted& e) {
        return {encodeText(cp, "なし"), e.what(), true};
    } catch (const std::exception& e) {
        return {encodeText(cp, "なし"), e.what()};
    }
    const std::optional<std::string>& title = head.title();
    if (!title) return {encodeText(cp, "なし"), std::nullopt};
    return {titleInCodePage(*title, head, cp), std::nullopt};
}

} // namespace yoriyori
