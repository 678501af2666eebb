#include "TitleReader.h"

#include "AnsiString.h"
#include "PageHead.h"
#include "TitleInCodePage.h"
#include "UnicodeText.h"

#include <algorithm>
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
    // Only a joined text is a copy: a line may be a whole page.
    const std::string joined = i + 3 < lines.Count() ? line + lines[i + 1] + lines[i + 2] : std::string();
    const std::string_view searched = i + 3 < lines.Count() ? std::string_view(joined) : std::string_view(line);

    std::size_t end = ansi::pos(cp, searched, upperCase ? "</TITLE>" : "</title>");
    if (end == ansi::npos && upperCase) end = ansi::pos(cp, searched, "/TITLE>");
    if (end == ansi::npos) end = line.size();

    const std::size_t from = start + kStartTagLength;
    return end > from ? std::string(searched.substr(from, end - from)) : std::string();
}

} // namespace

TitleReader::TitleReader(EngineHost& host, const EngineEnvironment& environment)
    : host_(host), environment_(environment)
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
    const std::optional<std::string>& title = head.title();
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
    while (titleLinesLength_ == std::string_view::npos) {
        if (startTagLine_ >= 0 && lines_ >= startTagLine_ + 3) {
            // One byte of the line after is enough to show that it exists.
            if (lineStart_ < text.size()) titleLinesLength_ = lineStart_ + 1;
            break;
        }
        const std::size_t end = TStringList::findLineEnd(text, lineEndSearched_);
        // A CR as the last byte read may still be the first half of a CR LF.
        const bool whole = end != std::string_view::npos && !(text[end] == '\r' && end + 1 == text.size());
        lineEndSearched_ = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(lineStart_, lineEndSearched_ - lineStart_);
        if (startTagLine_ < 0) findStartTag(line, whole);
        if (startTagLine_ == lines_ && !upperCase_ && decidingLength_ == std::string_view::npos) {
            // The first end tag of the line ends the title, wherever the line goes on.
            const std::size_t endTag = endTag_.firstIn(line);
            if (endTag != std::string_view::npos)
                decidingLength_ = std::max(startTagAt_ + kLowerStartTag.size(), lineStart_ + endTag + kLowerEndTag.size());
        }
        if (!whole) break;
        ++lines_;
        lineStart_ = end + (text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
        lineEndSearched_ = lineStart_;
        lowerStartTag_ = ansi::GrowingSearch(cp_, kLowerStartTag);
    }
    if (titleLinesLength_ == std::string_view::npos && nul != std::string_view::npos) titleLinesLength_ = nul;
    if (decidingLength_ == std::string_view::npos) decidingLength_ = titleLinesLength_;
    return decidingLength_ != std::string_view::npos;
}

void TitleDecision::findStartTag(std::string_view line, bool whole)
{
    const std::size_t lower = lowerStartTag_.firstIn(line);
    if (lower != std::string_view::npos) {
        startTagLine_ = lines_;
        startTagAt_ = lineStart_ + lower;
    } else if (whole && ansi::pos(cp_, line, "<TITLE>") != ansi::npos) {
        startTagLine_ = lines_;
        upperCase_ = true;
    }
}

} // namespace yoriyori
