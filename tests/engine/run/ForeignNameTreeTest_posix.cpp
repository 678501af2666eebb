#include "CharsetConversion.h"
#include "LinkPageRun.h"
#include "LocaleVariables.h"
#include "PageLines.h"
#include "PageLink.h"
#include "RecordingHost.h"
#include "TempTree.h"
#include "UnicodeText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

using namespace yoriyori;

namespace {

std::string sjis(std::string_view utf8) { return encodeText(CodePage::cp932(), utf8); }

// The environment of a run in a UTF-8 locale whose variables are given.
EngineEnvironment utf8Environment(const char* all, const char* ctype = nullptr)
{
    const test::LocaleVariables locale(all, ctype);
    EngineEnvironment env = EngineEnvironment::native();
    env.codePage = CodePage::utf8();
    env.pathStyle = PathStyle::Posix;
    env.collator = WordSortCollator("ja_JP", CodePage::utf8());
    env.dateTimeText = [] { return std::string("1999/03/31"); };
    return env;
}

} // namespace

TEST(ForeignNameTree, TheLocaleSaysWhichCharsetNamesAreReadInFirst)
{
    struct Case {
        const char* all;
        const char* ctype;
        std::optional<Charset> charset;
    };
    const Case cases[] {
        {"ja_JP.UTF-8", nullptr, Charset::ShiftJis},
        {nullptr, "ja_JP.UTF-8", Charset::ShiftJis},
        {"ko_KR.UTF-8", "ja_JP.UTF-8", Charset::EucKr},
        {"en_US.UTF-8", nullptr, std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8Environment(c.all, c.ctype).legacyCharset, c.charset)
            << (c.all ? c.all : "-") << " " << (c.ctype ? c.ctype : "-");
}

TEST(ForeignNameTree, ShiftJisNamesInAJapaneseLocaleAreShownAsJapaneseAndLinkedByTheirBytes)
{
    test::TempTree tree;
    // As unzip leaves a Windows archive: Shift_JIS folders and files, one of them
    // inside a UTF-8 folder, beside UTF-8 names.
    const std::string photos = sjis("写真");
    const std::vector<std::pair<std::string, std::string>> files {
        {photos + "/" + sjis("旅行の記録") + ".htm", "旅行の記録.htm"},
        {photos + "/" + sjis("ソ表") + ".jpg", "ソ表.jpg"},
        {"日記/" + sjis("予定表") + ".htm", "予定表.htm"},
        {"日記/" + sjis("資料") + "/a.htm", "a.htm"},
        {"日記/メモ.htm", "メモ.htm"},
    };
    for (const auto& [path, shown] : files) tree.file(path, "<title>T</title>\n");

    test::RecordingHost host;
    host.kinds.html = true;
    host.kinds.jpg = true;
    TStringList fileList;
    PageBuffer kept;
    EngineEnvironment env = utf8Environment("ja_JP.UTF-8");
    ASSERT_TRUE(runLinkPage(host, env, tree.root(), tree.root(), fileList, kept).saved());
    const std::vector<std::string> lines = test::linesOf(kept);

    const std::string page = tree.read("list.html");
    EXPECT_TRUE(isValidText(CodePage::utf8(), page));
    const std::string root = tree.root().substr(0, tree.root().size() - 1);
    for (const char* folder : {"/写真\r\n", "/日記\r\n", "/日記/資料\r\n"})
        EXPECT_NE(page.find("\r\n" + root + folder), std::string::npos) << folder << "\n" << page;

    // Each link's text is the name as Japanese text; its address, percent-decoded, is
    // the file's exact path, and that file is there.
    std::vector<std::string> shownNames;
    std::size_t links = 0;
    for (const std::string& line : lines) {
        const auto [href, text] = test::linkOf(line);
        if (href.empty()) continue;
        const std::string path = test::unescaped(href).substr(std::string("file://").size());
        const auto file =
            std::find_if(files.begin(), files.end(), [&](const auto& f) { return tree.path(f.first) == path; });
        ASSERT_NE(file, files.end()) << line;
        EXPECT_EQ(text, file->second) << line;
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << line;
        ++links;
    }
    EXPECT_EQ(links, files.size());
    std::vector<std::string> expectedNames;
    for (const std::string& line : lines)
        if (const auto [href, text] = test::linkOf(line); !href.empty()) expectedNames.push_back(text);
    EXPECT_EQ(host.fileNames, expectedNames);
}

TEST(ForeignNameTree, ElsewhereTheBytesThemselvesDecide)
{
    EngineEnvironment env = utf8Environment("en_US.UTF-8");
    struct Case {
        std::string name;
        std::string shown;
    };
    // A Shift_JIS and an EUC-JP name, found by the system's detection; bytes that no
    // Japanese encoding reads are Latin-1, and the UTF-8 characters of a name stay.
    const Case cases[] {
        {sjis("新しいフォルダー"), "新しいフォルダー"},
        {convertText(Charset::Utf8, "日本語のファイル名", CodePage::fromCodeSetName("EUC-JP")).value(),
         "日本語のファイル名"},
        {"caf\xE9 cr\xE8me", "café crème"},
        // A UTF-8 name with one Latin-1 byte, and one with two runs of them.
        {"예\xE9mix", "예émix"},
        {"\xE9t\xE9 写真 caf\xE9", "été 写真 café"},
    };
    for (const Case& c : cases) {
        test::TempTree tree;
        tree.file(c.name + ".htm");
        test::RecordingHost host;
        host.kinds.html = true;
        TStringList fileList;
        PageBuffer lines;
        ASSERT_TRUE(runLinkPage(host, env, tree.root(), tree.root(), fileList, lines).saved());
        EXPECT_EQ(host.fileNames, std::vector<std::string> {c.shown + ".htm"}) << c.shown;
        EXPECT_TRUE(isValidText(CodePage::utf8(), tree.read("list.html"))) << c.shown;
    }
}
