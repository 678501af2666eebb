#pragma once

#include "CodePage.h"
#include "EngineEnvironment.h"
#include "RunEvents.h"
#include "TStringList.h"
#include "UnreadableTitle.h"

#include <optional>
#include <string>
#include <vector>

namespace yoriyori {

// The title of one file in the page's code page, and why the file could not be read
// when it could not (its title is then "なし").
struct FileTitle {
    std::string text;
    std::optional<std::string> unreadable;
    bool resourcesExhausted = false; // the system ran short of open files or memory
};

// The text of an HTML file's title element, found the way the tool always has: the
// tags "<title>" and "<TITLE>" matched exactly, a title running over into at most the
// next two lines when at least three lines follow the start tag, "/TITLE>" closing an
// upper-case title when "</TITLE>" is missing, and "なし" when there is no start tag.
// A title is looked for within kTitleReach bytes past its start tag and is at most
// kTitleBytes long (TitleBound.h), so that no page is read further than that for it.
// The title comes into the page in the page's code page, whatever charset its file has.
class TitleReader {
public:
    TitleReader(RunEvents& events, const EngineEnvironment& environment);

    // GetTitle: the title of the file at path, or "なし" when it has none or cannot be
    // read; the events are told of each file that cannot be read.
    std::string read(const std::string& path);
    // The same for a title already found, by titleOfFile, on another thread perhaps.
    std::string take(const std::string& path, FileTitle title);
    // The files read() could not read, in the order it was asked for them.
    const std::vector<UnreadableTitle>& unreadable() const { return unreadable_; }

    // The title of the file at path as read tells it, without telling anyone; a pure
    // function of the file's bytes and cp, called on the page's title workers too. Memory
    // it cannot get is thrown, not taken for an unreadable file.
    static FileTitle titleOfFile(const ReadFile& readFile, const std::string& path, const CodePage& cp);

    // The title of text already split into lines, as found within the reach (up to
    // kTitleReach bytes; titleInCodePage cuts it to kTitleBytes); nothing without a start tag.
    static std::optional<std::string> titleOfLines(const TStringList& lines, const CodePage& cp);

private:
    RunEvents& events_;
    const EngineEnvironment& environment_;
    std::vector<UnreadableTitle> unreadable_;
};

} // namespace yoriyori
