#pragma once

#include "CodePage.h"
#include "EngineEnvironment.h"
#include "RunEvents.h"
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

// The titles of the files a page links, in the page's code page whatever charset each
// file has (found in each file by PageHead and titleOfLines), and the files whose title
// could not be read.
class TitleReader {
public:
    explicit TitleReader(RunEvents& events) : events_(events) {}

    // GetTitle: the text of a title that titleOfFile found for the file at path, on
    // another thread perhaps; "なし" when the file has none or cannot be read, and the
    // events are told of each file that cannot be read.
    std::string take(const std::string& path, FileTitle title);
    // The files whose titles could not be read, in the order they were taken.
    const std::vector<UnreadableTitle>& unreadable() const { return unreadable_; }

    // The title of the file at path as take tells it, without telling anyone; a pure
    // function of the file's bytes and cp, called on the page's title workers too. Memory
    // it cannot get is thrown, not taken for an unreadable file.
    static FileTitle titleOfFile(const ReadFile& readFile, const std::string& path, const CodePage& cp);

private:
    RunEvents& events_;
    std::vector<UnreadableTitle> unreadable_;
};

} // namespace yoriyori
