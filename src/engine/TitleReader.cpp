#include "TitleReader.h"

#include "AnsiString.h"
#include "PageHead.h"
#include "TitleInCodePage.h"
#include "TitleReadAhead.h"
#include "UnicodeText.h"

#include <exception>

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
    const std::size_t lower = ansi::pos(cp, line, "<title>");
    if (lower != ansi::npos) return {lower, false};
    return {ansi::pos(cp, line, "<TITLE>"), true};
}

std::string titleFrom(const TStringList& lines, int i, std::size_t start, const CodePage& cp, bool upperCase)
{
    const std::string& line = lines[i];
    const std::string searched = i + 3 < lines.Count() ? line + lines[i + 1] + lines[i + 2] : line;

    std::size_t end = ansi::pos(cp, searched, upperCase ? "</TITLE>" : "</title>");
    if (end == ansi::npos && upperCase) end = ansi::pos(cp, searched, "/TITLE>");
    if (end == ansi::npos) end = line.size();

    const std::size_t from = start + kStartTagLength;
    return end > from ? searched.substr(from, end - from) : std::string();
}

} // namespace

TitleReader::TitleReader(EngineHost& host, const EngineEnvironment& environment, TitleReadAhead* ahead)
    : host_(host), environment_(environment), ahead_(ahead)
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
    FileTitle title = ahead_ ? ahead_->title(path) : titleOfFile(environment_.readFile, path, environment_.codePage);
    if (title.unreadable) {
        unreadable_.push_back({path, *title.unreadable});
        host_.titleUnreadable(path, *title.unreadable);
    }
    return std::move(title.text);
}

FileTitle TitleReader::titleOfFile(const ReadFile& readFile, const std::string& path, const CodePage& cp)
{
    PageHead head(cp);
    try {
        head.finish(readFile(path, [&](std::string_view soFar) { return head.enoughOf(soFar); }));
    } catch (const std::exception& e) {
        return {encodeText(cp, "なし"), e.what()};
    }
    // Only the lines up to the decision are split; a whole-file reader may give more.
    TStringList lines;
    lines.SetText(head.titleText());
    const std::optional<std::string> title = titleOfLines(lines, head.titleCodePage());
    if (!title) return {encodeText(cp, "なし"), std::nullopt};
    return {titleInCodePage(*title, head, cp), std::nullopt};
}

bool TitleDecision::decidedBy(std::string_view readSoFar)
{
    // A NUL byte ends the text, unless the lines before it decide first: the decision
    // falls at the same place however the file is read.
    const std::size_t nul = readSoFar.find('\0', nulSearched_);
    nulSearched_ = nul == std::string_view::npos ? readSoFar.size() : nul;
    const std::string_view text = readSoFar.substr(0, nul);
    for (;;) {
        if (startTagLine_ >= 0 && lines_ >= startTagLine_ + 3) {
            // One byte of the line after is enough to show that it exists.
            if (lineStart_ >= text.size()) break;
            decidingLength_ = lineStart_ + 1;
            return true;
        }
        const std::size_t end = TStringList::findLineEnd(text, lineStart_);
        // A CR as the last byte read may still be the first half of a CR LF.
        if (end == std::string_view::npos || (text[end] == '\r' && end + 1 == text.size())) break;
        const std::string_view line = text.substr(lineStart_, end - lineStart_);
        if (startTagLine_ < 0 && startTagIn(cp_, line).at != ansi::npos) startTagLine_ = lines_;
        ++lines_;
        lineStart_ = end + (text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    }
    if (nul == std::string_view::npos) return false;
    decidingLength_ = nul;
    return true;
}

} // namespace yoriyori
