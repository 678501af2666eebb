#pragma once

#include "AnsiString.h"
#include "CodePage.h"
#include "titles/TitleBound.h"

#include <cstddef>
#include <string_view>

namespace yoriyori {

// Watches a file being read and tells as soon as its title is decided: a lower-case
// start tag and the first "</title>" of its line have been read; else the line with the
// first start tag has been read together with the three lines after it; or a NUL byte
// has ended the text; or the text past the start tag has come to the reach of a title
// (kTitleReach, its line ends not counted). The title of what was read by then is the
// title of the whole file, so a page of megabytes, even one that is a single line, is
// read only as far as its head. Read on, it tells how far the start tag's line and the
// three lines after it reach, within the reach, where a charset declaration still
// counts for the title.
class TitleDecision {
public:
    explicit TitleDecision(const CodePage& cp)
        : cp_(cp), reachLeft_(kTitleReach), lowerStartTag_(cp, kLowerStartTag), endTag_(cp, kLowerEndTag)
    {
    }

    // readSoFar grows between calls; true once the rest of the file cannot change the
    // title. Each call looks only at what the last one had not seen.
    bool decidedBy(std::string_view readSoFar);
    // How much of what was read the title depends on, once decided.
    std::size_t decidingLength() const { return decidingLength_; }
    // The length of the text up to one byte into the fourth line after the start tag's,
    // or up to a NUL that ends it sooner; npos until that has been read.
    std::size_t titleLinesLength() const { return titleLinesLength_; }

private:
    static constexpr std::string_view kLowerStartTag = "<title>";
    static constexpr std::string_view kLowerEndTag = "</title>";

    // Looks for the first start tag in the line being read, an upper-case one only once
    // the line is whole, as a lower-case one anywhere on the line comes first.
    void findStartTag(std::string_view line, bool whole);
    // Counts the bytes of the line being read, up to lineEnd, against the reach of the
    // title, the start tag's line from the title's first byte; true once it is reached.
    bool reached(std::size_t lineEnd, bool whole);

    const CodePage& cp_;
    std::size_t lineStart_ = 0;       // where the first line not yet whole begins
    std::size_t lineEndSearched_ = 0; // no line end between lineStart_ and here
    std::size_t nulSearched_ = 0;
    int lines_ = 0; // whole lines looked at
    int startTagLine_ = -1;
    bool upperCase_ = false;
    std::size_t titleFrom_ = 0;         // the first byte after the start tag
    std::size_t reachLeft_;             // of the reach, after the whole lines counted
    ansi::GrowingSearch lowerStartTag_; // in the line being read
    ansi::GrowingSearch endTag_;        // in the lower-case start tag's line
    std::size_t decidingLength_ = std::string_view::npos;
    std::size_t titleLinesLength_ = std::string_view::npos;
};

} // namespace yoriyori
