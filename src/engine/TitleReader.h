#pragma once

#include "AnsiString.h"
#include "CodePage.h"
#include "EngineEnvironment.h"
#include "EngineHost.h"
#include "TStringList.h"

#include <optional>
#include <string>
#include <vector>

namespace yoriyori {

// The title of one file in the page's code page, and why the file could not be read
// when it could not (its title is then "なし").
struct FileTitle {
    std::string text;
    std::optional<std::string> unreadable;
};

// A file whose title could not be read, with the system's reason.
struct UnreadableTitle {
    std::string path;
    std::string reason;
};

// The text of an HTML file's title element, found the way the tool always has: the
// tags "<title>" and "<TITLE>" matched exactly, a title running over into at most the
// next two lines when at least three lines follow the start tag, "/TITLE>" closing an
// upper-case title when "</TITLE>" is missing, and "なし" when there is no start tag.
// The title comes into the page in the page's code page, whatever charset its file has.
class TitleReader {
public:
    TitleReader(EngineHost& host, const EngineEnvironment& environment);

    // GetTitle: the title of the file at path, or "なし" when it has none or cannot be
    // read; the host is told of each file that cannot be read.
    std::string read(const std::string& path);
    // The same for a title already found, by titleOfFile, on another thread perhaps.
    std::string take(const std::string& path, FileTitle title);
    // The files read() could not read, in the order it was asked for them.
    const std::vector<UnreadableTitle>& unreadable() const { return unreadable_; }

    // The title of the file at path as read tells it, without telling anyone; a pure
    // function of the file's bytes and cp, called on the page's title workers too.
    static FileTitle titleOfFile(const ReadFile& readFile, const std::string& path, const CodePage& cp);

    // The title of text already split into lines; nothing without a start tag.
    static std::optional<std::string> titleOfLines(const TStringList& lines, const CodePage& cp);

private:
    EngineHost& host_;
    const EngineEnvironment& environment_;
    std::vector<UnreadableTitle> unreadable_;
};

// Watches a file being read and tells as soon as its title is decided: a lower-case
// start tag and the first "</title>" of its line have been read; else the line with the
// first start tag has been read together with the three lines after it; or a NUL byte
// has ended the text. The title of what was read by then is the title of the whole
// file, so a page of megabytes, even one that is a single line, is read only as far as
// its head. Read on, it tells how far the start tag's line and the three lines after
// it reach, where a charset declaration still counts for the title.
class TitleDecision {
public:
    explicit TitleDecision(const CodePage& cp) : cp_(cp), lowerStartTag_(cp, kLowerStartTag), endTag_(cp, kLowerEndTag) {}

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

    const CodePage& cp_;
    std::size_t lineStart_ = 0;       // where the first line not yet whole begins
    std::size_t lineEndSearched_ = 0; // no line end between lineStart_ and here
    std::size_t nulSearched_ = 0;
    int lines_ = 0;                   // whole lines looked at
    int startTagLine_ = -1;
    bool upperCase_ = false;
    std::size_t startTagAt_ = 0;      // in the text, once the start tag is lower-case
    ansi::GrowingSearch lowerStartTag_; // in the line being read
    ansi::GrowingSearch endTag_;        // in the lower-case start tag's line
    std::size_t decidingLength_ = std::string_view::npos;
    std::size_t titleLinesLength_ = std::string_view::npos;
};

} // namespace yoriyori
