#pragma once

#include "CodePage.h"
#include "EngineEnvironment.h"
#include "EngineHost.h"
#include "TStringList.h"

#include <string>

namespace yoriyori {

// The text of an HTML file's title element, found the way the tool always has: the
// tags "<title>" and "<TITLE>" matched exactly, a title running over into at most the
// next two lines when at least three lines follow the start tag, "/TITLE>" closing an
// upper-case title when "</TITLE>" is missing, and "なし" when there is no start tag.
class TitleReader {
public:
    TitleReader(EngineHost& host, const EngineEnvironment& environment);

    // GetTitle: the title of the file at path, or "なし" when it has none or cannot be
    // read; the host is told of each file that cannot be read.
    std::string read(const std::string& path);

    // The title of text already split into lines.
    static std::string titleOfLines(const TStringList& lines, const CodePage& cp);

private:
    EngineHost& host_;
    const EngineEnvironment& environment_;
};

// Watches a file being read and tells as soon as its title is decided: the line with
// the first start tag has been read together with the three lines after it, or a NUL
// byte has ended the text. The title of what was read by then is the title of the
// whole file, so a page of megabytes is read only as far as its head.
class TitleDecision {
public:
    explicit TitleDecision(const CodePage& cp) : cp_(cp) {}

    // readSoFar grows between calls; true once the rest of the file cannot matter.
    bool decidedBy(std::string_view readSoFar);
    // How much of what was read the title depends on, once decided.
    std::size_t decidingLength() const { return decidingLength_; }

private:
    const CodePage& cp_;
    std::size_t lineStart_ = 0;  // where the first line not yet looked at begins
    std::size_t nulSearched_ = 0;
    int lines_ = 0;              // complete lines looked at
    int startTagLine_ = -1;
    std::size_t decidingLength_ = std::string_view::npos;
};

} // namespace yoriyori
