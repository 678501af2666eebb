#include "TitleReader.h"

#include "AnsiString.h"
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

TitleReader::TitleReader(EngineHost& host, const EngineEnvironment& environment) : host_(host), environment_(environment) {}

std::string TitleReader::titleOfLines(const TStringList& lines, const CodePage& cp)
{
    for (int i = 0; i < lines.Count(); ++i) {
        const StartTag tag = startTagIn(cp, lines[i]);
        if (tag.at != ansi::npos) return titleFrom(lines, i, tag.at, cp, tag.upperCase);
    }
    return encodeText(cp, "なし");
}

std::string TitleReader::read(const std::string& path)
{
    TStringList lines;
    TitleDecision decision(environment_.codePage);
    try {
        const std::string text =
            environment_.readFile(path, [&](std::string_view soFar) { return decision.decidedBy(soFar); });
        // Only the lines up to the decision are split; a whole-file reader may give more.
        lines.SetText(std::string_view(text).substr(0, decision.decidingLength()));
    } catch (const std::exception& e) {
        host_.titleUnreadable(path, e.what());
    }
    return titleOfLines(lines, environment_.codePage);
}

bool TitleDecision::decidedBy(std::string_view readSoFar)
{
    const std::size_t nul = readSoFar.find('\0', nulSearched_);
    if (nul != std::string_view::npos) {
        decidingLength_ = nul;
        return true;
    }
    nulSearched_ = readSoFar.size();
    for (;;) {
        if (startTagLine_ >= 0 && lines_ >= startTagLine_ + 3) {
            // One byte of the line after is enough to show that it exists.
            if (lineStart_ >= readSoFar.size()) return false;
            decidingLength_ = lineStart_ + 1;
            return true;
        }
        const std::size_t end = TStringList::findLineEnd(readSoFar, lineStart_);
        // A CR as the last byte read may still be the first half of a CR LF.
        if (end == std::string_view::npos || (readSoFar[end] == '\r' && end + 1 == readSoFar.size())) return false;
        const std::string_view line = readSoFar.substr(lineStart_, end - lineStart_);
        if (startTagLine_ < 0 && startTagIn(cp_, line).at != ansi::npos) startTagLine_ = lines_;
        ++lines_;
        lineStart_ = end + (readSoFar[end] == '\r' && readSoFar[end + 1] == '\n' ? 2 : 1);
    }
}

} // namespace yoriyori
