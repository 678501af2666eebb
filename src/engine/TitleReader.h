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
    // read; an unreadable file also costs one message box.
    std::string read(const std::string& path);

    // The title of text already split into lines.
    static std::string titleOfLines(const TStringList& lines, const CodePage& cp);

    // "なし" in the code page.
    static std::string noTitle(const CodePage& cp);

private:
    EngineHost& host_;
    const EngineEnvironment& environment_;
};

} // namespace yoriyori
