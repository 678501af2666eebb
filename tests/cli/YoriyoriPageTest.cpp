#include "ChildProcess.h"
#include "FolderChain.h"
#include "Isolated.h"
#include "TempTree.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace yoriyori;

namespace {

// yoriyori-page run in folder, in a UTF-8 locale.
test::ProgramResult page(const std::vector<std::string>& args, const std::string& folder, bool errorsOnTerminal = false)
{
    test::ProgramRun run;
    run.args = {YORIYORI_PAGE_PROGRAM};
    run.args.insert(run.args.end(), args.begin(), args.end());
    run.workingFolder = folder;
    run.environment = {"LC_ALL=C.UTF-8"};
    run.errorsOnTerminal = errorsOnTerminal;
    return runProgram(run);
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(YoriyoriPage, EachUsageErrorNamesTheArgumentAndExitsWith2)
{
    test::TempTree tree;
    tree.folder("a");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const Case& c : std::vector<Case> {
             {{"--bogus"}, "知らないオプションです: --bogus"},
             {{"--html", "-x"}, "知らないオプションです: -x"},
             {{"-o"}, "出力ファイルの名前がありません: -o"},
             {{"-o", ""}, "「出力ファイルの名前」が記入されていません。"},
             {{"a", "b"}, "フォルダーは一つだけ指定できます: b"},
             {{"missing"}, "フォルダーを開けません: missing"},
         }) {
        const test::ProgramResult result = page(c.args, tree.root());
        EXPECT_EQ(result.exitStatus, 2) << c.message;
        EXPECT_TRUE(contains(result.err, "yoriyori-page: " + c.message + "\n")) << result.err;
        EXPECT_TRUE(contains(result.err, "--help")) << result.err;
        EXPECT_TRUE(result.out.empty()) << c.message;
    }
    // No run took place: nothing was written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.root()), {}), 1);
}

TEST(YoriyoriPage, HelpAndVersion)
{
    test::TempTree tree;
    const test::ProgramResult help = page({"--help"}, tree.root());
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.out.rfind("使い方: yoriyori-page [--html]", 0), 0u) << help.out;
    EXPECT_TRUE(help.err.empty());
    const test::ProgramResult version = page({"--version"}, tree.root());
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out.rfind("yoriyori-page ", 0), 0u) << version.out;
    EXPECT_TRUE(contains(version.out, YORIYORI_VERSION)) << version.out;
    EXPECT_FALSE(std::filesystem::exists(tree.path("list.html")));
}

TEST(YoriyoriPage, WithoutArgumentsTheCurrentFolderGetsAPageOfItsHtmlFiles)
{
    test::TempTree tree;
    tree.file("a.htm", "<title>A</title>");
    tree.file("b.jpg");
    tree.file("sub/c.html");
    const test::ProgramResult result = page({}, tree.root());
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_TRUE(result.err.empty()) << result.err;
    const std::string saved = tree.read("list.html");
    EXPECT_TRUE(contains(saved, ">a.htm</a>\r\n")) << saved;
    EXPECT_TRUE(contains(saved, ">c.html</a>\r\n")) << saved;
    EXPECT_FALSE(contains(saved, "b.jpg")) << saved;
}

TEST(YoriyoriPage, AFailedSaveExitsWith1AndSaysWhereAndWhy)
{
    test::TempTree tree;
    tree.file("site/a.htm");
    tree.file("list.html", "the old page");
    ::chmod(tree.path("list.html").c_str(), 0444);
    const test::ProgramResult result = page({"site"}, tree.root());
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_TRUE(contains(result.err, "yoriyori-page: ファイルのセーブができませんでした。 " + tree.path("list.html") + " ("))
        << result.err;
    EXPECT_TRUE(contains(result.err, std::strerror(EACCES))) << result.err;
    EXPECT_EQ(tree.read("list.html"), "the old page");
}

TEST(YoriyoriPage, AnUnreadableTitleIsToldAndTheRunGoesOn)
{
    test::TempTree tree;
    tree.file("site/a.htm", "<title>A</title>");
    tree.folder("site/b.htm");
    tree.file("site/c.htm", "<title>C</title>");
    const test::ProgramResult result = page({"--titles", "-o", "titles.html", "site"}, tree.root());
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(contains(result.err, "yoriyori-page: ファイルを開くことができませんでした。 " + tree.path("site/b.htm") + " ("))
        << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    const std::string saved = tree.read("titles.html");
    EXPECT_TRUE(contains(saved, ">A / a.htm<"));
    EXPECT_TRUE(contains(saved, ">なし / b.htm<"));
    EXPECT_TRUE(contains(saved, ">C / c.htm<"));
}

TEST(YoriyoriPage, ProgressOnlyOnATerminal)
{
    test::TempTree tree;
    tree.file("site/a.htm");
    tree.file("site/sub/b.htm");

    const test::ProgramResult piped = page({"site"}, tree.root());
    EXPECT_EQ(piped.exitStatus, 0);
    EXPECT_TRUE(piped.err.empty()) << piped.err;

    const test::ProgramResult onTerminal = page({"-o", "again.html", "site"}, tree.root(), true);
    EXPECT_EQ(onTerminal.exitStatus, 0);
    EXPECT_TRUE(contains(onTerminal.err, "\rフォルダー 1、ファイル 1")) << onTerminal.err;
    // The line is taken away at the end; the page is the same.
    EXPECT_EQ(onTerminal.err.back(), '\r');
    EXPECT_TRUE(contains(tree.read("again.html"), ">b.htm</a>"));
}

TEST(YoriyoriPage, EachFolderThatCouldNotBeReadIsNamedOnItsOwnLine)
{
    test::TempTree tree;
    tree.file("site/a.htm");
    tree.file("site/locked/hidden.htm");
    tree.folder("site/deep");
    // A chain of folders far past PATH_MAX, and a folder that its reader may not open.
    test::makeFolderChain(tree.path("site/deep/"), PATH_MAX / 2 + 10, 100);
    int firstRefused = 1;
    while (test::folderInChain(tree.path("site/deep/"), firstRefused).size() < PATH_MAX) ++firstRefused;
    ::chmod(tree.path("site/locked").c_str(), 0);
    ::chmod(tree.root().c_str(), 0777);

    // Run by someone the permission binds; what it wrote comes back through a file.
    const int exitStatus = test::asUnprivilegedUser([&] {
        const test::ProgramResult result = page({"site"}, tree.root());
        std::FILE* err = std::fopen(tree.path("err.txt").c_str(), "wb");
        if (!err) return 99;
        std::fwrite(result.err.data(), 1, result.err.size(), err);
        std::fclose(err);
        return result.exitStatus;
    });
    const std::string err = tree.read("err.txt");
    test::removeFolderChain(tree.path("site/deep/"));

    EXPECT_EQ(exitStatus, 0) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_TRUE(contains(err, "yoriyori-page: フォルダーを読むことができませんでした。 " + tree.path("site/locked/") + " (" +
                                  std::strerror(EACCES) + ")\n"))
        << err;
    EXPECT_TRUE(contains(err, "yoriyori-page: パスが長すぎるため、フォルダーに入れませんでした。 " +
                                  test::folderInChain(tree.path("site/deep/"), firstRefused) + " (" +
                                  std::strerror(ENAMETOOLONG) + ")\n"))
        << err.substr(0, 200);
    // The page holds what could be read.
    const std::string saved = tree.read("list.html");
    EXPECT_TRUE(contains(saved, ">a.htm</a>"));
    EXPECT_TRUE(contains(saved, "/d/p.htm\">p.htm</a>"));
    EXPECT_FALSE(contains(saved, "hidden.htm"));
}
