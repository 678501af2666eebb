#include "titles/TitleElement.h"

#include "AnsiString.h"
#include "titles/TitleBound.h"

#include <algorithm>
#include <array>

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
    const std::size_t from = start + kStartTagLength;
    // The start tag's line and the three after it, as far as they come within the
    // reach: a line past it is not there, and the line it ends in is cut.
    std::array<std::string_view, 4> reached;
    int count = 0;
    for (std::size_t left = kTitleReach; count < 4 && i + count < lines.Count() && (count == 0 || left > 0); ++count) {
        const std::string_view whole = lines[i + count];
        const std::size_t counted = count == 0 ? from : 0; // the start tag's line counts from the title
        const std::size_t shown = std::min(whole.size() - counted, left);
        reached[count] = whole.substr(0, counted + shown);
        left -= shown;
    }
    const std::string_view line = reached[0];
    // Only a joined text is a copy: a line may be a whole page.
    const bool joins = count == 4;
    const std::string joined = joins ? std::string(line).append(reached[1]).append(reached[2]) : std::string();
    const std::string_view searched = joins ? std::string_view(joined) : line;

    std::size_t end = ansi::pos(cp, searched, upperCase ? "</TITLE>" : "</title>");
    if (end == ansi::npos && upperCase) end = ansi::pos(cp, searched, "/TITLE>");
    if (end == ansi::npos) end = line.size();

    return end > from ? std::string(searched.substr(from, end - from)) : std::string();
}

} // namespace

std::optional<std::string> titleOfLines(const TStringList& lines, const CodePage& cp)
{
    for (int i = 0; i < lines.Count(); ++i) {
        const StartTag tag = startTagIn(cp, lines[i]);
        if (tag.at != ansi::npos) return titleFrom(lines, i, tag.at, cp, tag.upperCase);
    }
    return std::nullopt;
}

} // namespace yoriyori
