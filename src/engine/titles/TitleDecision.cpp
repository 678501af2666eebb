#include "titles/TitleDecision.h"

#include "TStringList.h"

#include <algorithm>

namespace yoriyori {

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
            // The first end tag of the line ends the title, wherever the line goes on,
            // when it comes within the reach.
            const std::size_t endTag = endTag_.firstIn(line);
            if (endTag != std::string_view::npos &&
                lineStart_ + endTag + kLowerEndTag.size() <= titleFrom_ + kTitleReach)
                decidingLength_ = std::max(titleFrom_, lineStart_ + endTag + kLowerEndTag.size());
        }
        if (startTagLine_ >= 0 && reached(lineEndSearched_, whole)) break;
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
        titleFrom_ = lineStart_ + lower + kLowerStartTag.size();
    } else if (const std::size_t upper = whole ? ansi::pos(cp_, line, "<TITLE>") : ansi::npos; upper != ansi::npos) {
        startTagLine_ = lines_;
        upperCase_ = true;
        titleFrom_ = lineStart_ + upper + kLowerStartTag.size(); // "<TITLE>" is as long
    }
}

bool TitleDecision::reached(std::size_t lineEnd, bool whole)
{
    const std::size_t counted = std::max(lineStart_, titleFrom_);
    if (lineEnd - counted >= reachLeft_) {
        titleLinesLength_ = counted + reachLeft_;
        return true;
    }
    if (whole) reachLeft_ -= lineEnd - counted;
    return false;
}

} // namespace yoriyori
