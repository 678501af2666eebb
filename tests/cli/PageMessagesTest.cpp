/*
 * Lets a CommandLineHost write to a temporary file in place of the error stream and checks the
 * exact bytes: how the progress line is drawn, what it counts and how it is wiped before an error.
 * progressWritten() makes the host, hands it to the test's own function and returns the text once
 * the host is gone. The remaining tests check the filling of numbers and the English texts without
 * a host.
 */
#include "CommandLineHost.h"
#include "PageMessages.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

// What a host with a progress line wrote to its error stream after act, its line told
// the time by now.
template <typename Act>
std::string progressWritten(Act act, std::function<ProgressLine::Clock::time_point()> now = ProgressLine::Clock::now)
{
    const PageArguments arguments;
    // The host keeps a reference to the code page, as to the arguments.
    const CodePage utf8 = CodePage::utf8();
    // tmpfile() opens in binary mode, so \r and \n come back as written, and the file vanishes
    // when closed.
    std::FILE* errors = std::tmpfile();
    {
        // The inner block ends the host before the file is measured, so whatever it writes up to
        // its end is included.
        CommandLineHost host(arguments, utf8, errors, true, std::move(now));
        act(host);
    }
    // After writing, the position is the end of the file and so its length. The rewind() that
    // follows is also what C requires between writing and reading on one stream.
    std::string written(static_cast<std::size_t>(std::ftell(errors)), '\0');
    std::rewind(errors);
    written.resize(std::fread(written.data(), 1, written.size(), errors));
    std::fclose(errors);
    return written;
}

} // namespace

TEST(PageMessages, NumbersTakeTheirPlacesInEachLanguage)
{
    struct Case {
        const char* text;
        std::string filled;
    };
    // The last text shows that places go by number and not by order, and that a % without 1 or 2
    // after it is left as it is, %% included.
    for (const Case& c : std::vector<Case> {
             {message::kWalkProgress.japanese, "フォルダー 12、ファイル 345"},
             {message::kWalkProgress.english, "Folders: 12, files: 345"},
             {message::kPageProgress.japanese, "ページ ファイル 12 / 345"},
             {message::kPageProgress.english, "Page: file 12 of 345"},
             {"%2 before %1, %% and %x stay, a lone %", "345 before 12, %% and %x stay, a lone %"},
         })
        EXPECT_EQ(message::withNumbers(c.text, 12, 345), c.filled) << c.text;
}

TEST(PageMessages, TheProgressLineCountsTheFoldersAndFilesThenTheFilesListed)
{
    // The line shows the first and last of the three numbers; the middle one, 2, does not appear.
    EXPECT_EQ(progressWritten([](CommandLineHost& host) {
                  host.folderWalked({3, 2, 7});
              }),
              "\rフォルダー 3、ファイル 7");
    // Without a walk the total is 0, so the first file reads 1 / 0. The exact match also shows
    // that pageWritingBegins() draws nothing itself.
    EXPECT_EQ(progressWritten([](CommandLineHost& host) {
                  host.pageWritingBegins();
                  host.fileListed("a.htm");
              }),
              "\rページ ファイル 1 / 0");
}

TEST(PageMessages, TheFilesListedAreCountedAgainstTheFilesTheWalkFound)
{
    // An hour passes between two updates, so that each is drawn.
    ProgressLine::Clock::time_point time {};
    // Each walk report replaces the one before: the total is 7, not 2 + 7. The clock function
    // moves time on by an hour at every call, so no update is held back for coming too soon.
    const std::string written = progressWritten(
        [](CommandLineHost& host) {
            host.folderWalked({1, 1, 2});
            host.folderWalked({3, 2, 7});
            host.pageWritingBegins();
            host.fileListed("a.htm");
            host.fileListed("b.htm");
        },
        [&time] { return time += std::chrono::hours(1); });
    // Searched for, not compared whole, because the earlier updates are in the text as well.
    EXPECT_NE(written.find("\rページ ファイル 2 / 7"), std::string::npos) << written;
}

TEST(PageMessages, AnErrorTakesTheProgressLineAwayBeforeItIsWritten)
{
    const std::string drawn = "\rフォルダー 3、ファイル 7";
    // The blanks are counted in bytes, less the leading \r: 34 for this line, more than the 24
    // columns it takes up on a terminal with double-width Japanese.
    const std::string cleared = "\r" + std::string(drawn.size() - 1, ' ') + "\r";
    struct Case {
        const char* what;
        std::function<void(CommandLineHost&)> fail;
    };
    const Case cases[] = {
        {"a folder not listed", [](CommandLineHost& host) { host.folderUnlisted("/w/x", {"denied"}); }},
        {"a title not read", [](CommandLineHost& host) { host.titleUnreadable("/w/a.htm", "denied"); }},
        {"the page not saved", [](CommandLineHost& host) { host.pageNotSaved("/w/list.html", "denied"); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new host, so the line is on display again when the error arrives.
        const std::string written = progressWritten([&c](CommandLineHost& host) {
            host.folderWalked({3, 2, 7});
            c.fail(host);
        });
        const std::string before = drawn + cleared + "yoriyori-page: ";
        // Only the start and the final newline are fixed, which leaves the wording of each error
        // free to change.
        EXPECT_EQ(written.substr(0, before.size()), before) << c.what;
        EXPECT_EQ(written.back(), '\n') << c.what;
    }
}

TEST(PageMessages, EachEnglishTextIsPlainAscii)
{
    // The list is kept by hand: a new message is checked only once it is added here.
    for (const message::ToolMessage& m :
         {message::kPageUsage, message::kPageVersion, message::kUnknownOption, message::kOutputNameMissing,
          message::kOneFolderOnly, message::kFolderNotOpened, message::kFolderPathUnknown, message::kSeeHelp,
          message::kCurrentFolderUnknown, message::kStandardOutputNotWritten, message::kFolderPathTooLong,
          message::kFolderNotRead, message::kWalkProgress, message::kPageProgress}) {
        const std::string english = m.english;
        // A byte of a UTF-8 Japanese character fails whether char is signed or not: it is either
        // negative, below the blank, or above the tilde.
        EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char c) {
            return c == '\n' || (c >= ' ' && c <= '~');
        })) << english;
        // Catches a text left untranslated. As english is a std::string, this compares the
        // characters and not two pointers.
        EXPECT_NE(english, m.japanese);
    }
}
