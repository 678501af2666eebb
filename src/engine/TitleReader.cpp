#include "TitleReader.h"

#include "AnsiString.h"
#include "UnicodeText.h"

namespace yoriyori {

namespace {

constexpr std::size_t kStartTagLength = 7; // "<title>" and "<TITLE>"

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

std::string TitleReader::noTitle(const CodePage& cp) { return encodeText(cp, "なし"); }

std::string TitleReader::titleOfLines(const TStringList& lines, const CodePage& cp)
{
    for (int i = 0; i < lines.Count(); ++i) {
        const std::size_t lower = ansi::pos(cp, lines[i], "<title>");
        if (lower != ansi::npos) return titleFrom(lines, i, lower, cp, false);
        const std::size_t upper = ansi::pos(cp, lines[i], "<TITLE>");
        if (upper != ansi::npos) return titleFrom(lines, i, upper, cp, true);
    }
    return noTitle(cp);
}

std::string TitleReader::read(const std::string& path)
{
    TStringList lines;
    try {
        lines.LoadFromFile(path, environment_.readFile);
    } catch (...) {
        host_.showMessage("ファイルを開くことができませんでした。");
    }
    return titleOfLines(lines, environment_.codePage);
}

} // namespace yoriyori
