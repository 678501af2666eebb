#include "CommandLineHost.h"
#include "PageMessages.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

// What a host with a progress line wrote to its error stream after act.
template <typename Act>
std::string progressWritten(Act act)
{
    const PageArguments arguments;
    // The host keeps a reference to the code page, as to the arguments.
    const CodePage utf8 = CodePage::utf8();
    std::FILE* errors = std::tmpfile();
    {
        CommandLineHost host(arguments, utf8, errors, true);
        act(host);
    }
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
    EXPECT_EQ(progressWritten([](CommandLineHost& host) {
                  host.folderWalked({3, 2, 7});
              }),
              "\rフォルダー 3、ファイル 7");
    EXPECT_EQ(progressWritten([](CommandLineHost& host) {
                  host.pageWritingBegins();
                  host.fileListed("a.htm");
              }),
              "\rページ ファイル 1 / 0");
}

TEST(PageMessages, EachEnglishTextIsPlainAscii)
{
    for (const message::ToolMessage& m :
         {message::kPageUsage, message::kPageVersion, message::kUnknownOption, message::kOutputNameMissing,
          message::kOneFolderOnly, message::kFolderNotOpened, message::kFolderPathUnknown, message::kSeeHelp,
          message::kCurrentFolderUnknown, message::kStandardOutputNotWritten, message::kFolderPathTooLong,
          message::kFolderNotRead, message::kWalkProgress, message::kPageProgress}) {
        const std::string english = m.english;
        EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char c) {
            return c == '\n' || (c >= ' ' && c <= '~');
        })) << english;
        EXPECT_NE(english, m.japanese);
    }
}
