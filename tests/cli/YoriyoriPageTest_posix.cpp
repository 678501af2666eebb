#include "ChildProcess_posix.h"
#include "FolderChain_posix.h"
#include "FolderNames.h"
#include "Isolated_posix.h"
#include "TempTree.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace yoriyori;

namespace {

// yoriyori-page run in folder, in a UTF-8 locale.
test::ProgramRun pageRun(const std::vector<std::string>& args, const std::string& folder)
{
    test::ProgramRun run;
    run.args = {YORIYORI_PAGE_PROGRAM};
    run.args.insert(run.args.end(), args.begin(), args.end());
    run.workingFolder = folder;
    run.environment = {"LC_ALL=C.UTF-8"};
    return run;
}

test::ProgramResult page(const std::vector<std::string>& args, const std::string& folder, bool errorsOnTerminal = false)
{
    test::ProgramRun run = pageRun(args, folder);
    run.errorsOnTerminal = errorsOnTerminal;
    return runProgram(run);
}

const char* nameOf(test::StreamFault fault)
{
    switch (fault) {
    case test::StreamFault::None: return "none";
    case test::StreamFault::Closed: return "closed";
    case test::StreamFault::ReaderGone: return "a pipe whose reader has gone";
    case test::StreamFault::Full: return "a full disk";
    }
    return "";
}

constexpr test::StreamFault kStreamFaults[] = {test::StreamFault::Closed, test::StreamFault::ReaderGone,
                                               test::StreamFault::Full};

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
    EXPECT_TRUE(
        contains(result.err, "yoriyori-page: ファイルのセーブができませんでした。 " + tree.path("list.html") + " ("))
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
    EXPECT_TRUE(
        contains(result.err, "yoriyori-page: ファイルを開くことができませんでした。 " + tree.path("site/b.htm") + " ("))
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
    EXPECT_TRUE(contains(err, "yoriyori-page: フォルダーを読むことができませんでした。 " + tree.path("site/locked/") +
                                  " (" + std::strerror(EACCES) + ")\n"))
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

TEST(YoriyoriPage, HelpAndVersionFailWhenStandardOutputCannotTakeThem)
{
    test::TempTree tree;
    for (const char* option : {"--help", "--version"}) {
        for (test::StreamFault fault : kStreamFaults) {
            test::ProgramRun run = pageRun({option}, tree.root());
            run.outputFault = fault;
            const test::ProgramResult result = runProgram(run);
            EXPECT_EQ(result.exitStatus, 1) << option << ", " << nameOf(fault);
            EXPECT_TRUE(contains(result.err, "yoriyori-page: 標準出力に書けません (")) << result.err;
        }
    }
}

TEST(YoriyoriPage, AnErrorStreamThatCannotBeWrittenCostsNeitherThePageNorTheExitStatus)
{
    for (test::StreamFault fault : kStreamFaults) {
        test::TempTree tree;
        tree.file("site/a.htm", "<title>A</title>");
        // Folders named as pages: each costs a message about its title.
        for (const char* unreadable : {"site/b.htm", "site/c.htm", "site/d.htm"}) tree.folder(unreadable);
        tree.file("old.html", "the old page");
        ::chmod(tree.path("old.html").c_str(), 0444);

        test::ProgramRun run = pageRun({"--titles", "site"}, tree.root());
        run.errorsFault = fault;
        const test::ProgramResult saved = runProgram(run);
        EXPECT_EQ(saved.exitStatus, 0) << nameOf(fault);
        const std::string page = tree.read("list.html");
        EXPECT_TRUE(contains(page, ">A / a.htm</a>")) << nameOf(fault);
        EXPECT_TRUE(contains(page, ">なし / d.htm</a>\r\n</ul>")) << nameOf(fault);
        EXPECT_FALSE(contains(page, "yoriyori-page")) << nameOf(fault);

        run.args.insert(run.args.end() - 1, {"-o", "old.html"});
        EXPECT_EQ(runProgram(run).exitStatus, 1) << nameOf(fault);
        EXPECT_EQ(tree.read("old.html"), "the old page") << nameOf(fault);
    }
}

TEST(YoriyoriPage, AnAbsoluteOutputNameIsSavedThereAndARelativeOneBelowTheCurrentFolder)
{
    test::TempTree tree;
    tree.file("site/a.htm");
    tree.folder("start/sub");
    tree.folder("elsewhere");
    struct Case {
        std::string name;
        std::string savedAs;
    };
    for (const Case& c : std::vector<Case> {
             {tree.path("elsewhere/abs.html"), "elsewhere/abs.html"},
             {"sub/relative.html", "start/sub/relative.html"},
             {"plain.html", "start/plain.html"},
         }) {
        const test::ProgramResult result = page({"-o", c.name, "../site"}, tree.path("start"));
        EXPECT_EQ(result.exitStatus, 0) << c.name << ": " << result.err;
        EXPECT_TRUE(contains(tree.read(c.savedAs), ">a.htm</a>")) << c.name;
    }
    EXPECT_EQ(test::namesIn(tree.path("start")), (std::vector<std::string> {"plain.html", "sub"}));

    // A failure names the path the page was to have, once.
    const std::string missing = tree.path("missing/abs.html");
    const test::ProgramResult failed = page({"-o", missing, "../site"}, tree.path("start"));
    EXPECT_EQ(failed.exitStatus, 1);
    EXPECT_TRUE(contains(failed.err, "ファイルのセーブができませんでした。 " + missing + " (")) << failed.err;
}

TEST(YoriyoriPage, APageNameThatIsALinkIsSavedAtItsTargetUnlessAnotherUserPlantedItInASharedStickyFolder)
{
    test::TempTree tree;
    tree.file("site/a.htm");
    tree.file("pages/real.html", "the old page");
    ASSERT_EQ(::symlink("pages/real.html", tree.path("list.html").c_str()), 0);
    const test::ProgramResult followed = page({"site"}, tree.root());
    EXPECT_EQ(followed.exitStatus, 0) << followed.err;
    EXPECT_TRUE(contains(tree.read("pages/real.html"), ">a.htm</a>"));
    struct stat st {};
    ASSERT_EQ(::lstat(tree.path("list.html").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user can only be made by root";
    tree.file("victim.html", "the victim's page");
    tree.folder("shared");
    ASSERT_EQ(::chmod(tree.path("shared").c_str(), 01777), 0);
    const std::string planted = tree.path("shared/list.html");
    ASSERT_EQ(::symlink("../victim.html", planted.c_str()), 0);
    ASSERT_EQ(::lchown(planted.c_str(), 12345, 12345), 0);
    const test::ProgramResult refused = page({"-o", planted, "site"}, tree.root());
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_TRUE(contains(refused.err, "ファイルのセーブができませんでした。 " + planted + " (")) << refused.err;
    EXPECT_EQ(tree.read("victim.html"), "the victim's page");
    EXPECT_EQ(test::namesIn(tree.path("shared")), (std::vector<std::string> {"list.html"}));
}

TEST(YoriyoriPage, ASignalDuringTheSaveLeavesTheOldPageOrTheNewOneAndNothingElse)
{
    struct Case {
        bool unnamedFiles; // false: where the file system has none, through a hidden named file
        const char* call;  // the signal comes as this system call returns
        const char* signal;
        bool newPage;
    };
    for (const Case& c : {
             Case {true, "fsync", "SIGINT", false},
             Case {true, "linkat", "SIGINT", false},
             Case {true, "linkat", "SIGTERM", false},
             Case {true, "linkat", "SIGHUP", false},
             Case {true, "/^rename", "SIGTERM", true},
             Case {false, "fsync", "SIGINT", false},
             Case {false, "fsync", "SIGTERM", false},
             Case {false, "fsync", "SIGHUP", false},
             Case {false, "/^rename", "SIGINT", true},
         }) {
        const std::string what =
            std::string(c.unnamedFiles ? "" : "without unnamed files, ") + c.signal + " at " + c.call;
        test::TempTree tree;
        tree.file("site/a.htm");
        tree.file("list.html", "the old page");
        test::ProgramRun run;
        // The signals as they are by default, whatever the test was started with.
        run.args = {ENV_PROGRAM,    "--default-signal=HUP,INT,TERM",
                    STRACE_PROGRAM, "-f",
                    "-o",           "/dev/null",
                    "-e",           std::string("inject=") + c.call + ":signal=" + c.signal};
        if (!c.unnamedFiles) run.args.push_back(WITHOUT_UNNAMED_FILES_PROGRAM);
        run.args.insert(run.args.end(), {YORIYORI_PAGE_PROGRAM, "site"});
        run.workingFolder = tree.root();
        run.environment = {"LC_ALL=C.UTF-8"};
        const test::ProgramResult result = runProgram(run);

        EXPECT_EQ(result.exitStatus, -1) << what << ": the signal did not end the run. " << result.err;
        EXPECT_EQ(test::namesIn(tree.root()), (std::vector<std::string> {"list.html", "site"})) << what;
        const std::string saved = tree.read("list.html");
        if (c.newPage)
            EXPECT_TRUE(contains(saved, ">a.htm</a>\r\n</ul>\r\n<hr>\r\n</body></html>\r\n")) << what << ": " << saved;
        else
            EXPECT_EQ(saved, "the old page") << what;
    }
}

namespace {

// The page without its line of the time it was made, which two runs need not share.
std::string withoutDate(const std::string& page)
{
    const std::size_t at = page.find("<p>");
    return at == std::string::npos ? page : page.substr(0, at) + page.substr(page.find('\n', at) + 1);
}

// A site of folders of titled pages, several of each, so that the workers read at once.
void titledSite(const test::TempTree& tree, int folders, int pages)
{
    for (int f = 0; f < folders; ++f)
        for (int p = 0; p < pages; ++p)
            tree.file("site/d" + std::to_string(f) + "/p" + std::to_string(p) + ".htm",
                      "<title>T" + std::to_string(f) + "." + std::to_string(p) + "</title>");
}

} // namespace

TEST(YoriyoriPage, WhatTheSystemWasTooShortOfOpenFilesToReadOnceIsReadAgainAndWhatStaysUnreadExits3)
{
    test::TempTree tree;
    titledSite(tree, 6, 3);
    const test::ProgramResult plain = page({"--titles", "-o", "plain.html", "site"}, tree.root());
    ASSERT_EQ(plain.exitStatus, 0) << plain.err;
    const std::string complete = withoutDate(tree.read("plain.html"));

    struct Case {
        std::string path; // whose opening fails with EMFILE
        bool once;        // only its first opening, else every one
        int exitStatus;
        std::string told;        // the line about it, when it stays unread
        std::string missingLink; // what the page lacks then
    };
    const std::string folder = tree.path("site/d2/");
    const std::string file = tree.path("site/d4/p1.htm");
    for (const Case& c : std::vector<Case> {
             {folder, true, 0, "", ""},
             {file, true, 0, "", ""},
             {folder, false, 3,
              "開けるファイルの数かメモリーが足りないため、フォルダーを読むことができませんでした。 " + folder,
              ">T2.0 / p0.htm</a>"},
             {file, false, 3, "ファイルを開くことができませんでした。 " + file, ">T4.1 / p1.htm</a>"},
         }) {
        const std::string what = c.path + (c.once ? " failing once" : " failing always");
        test::ProgramRun run = pageRun({}, tree.root());
        run.args = {STRACE_PROGRAM,
                    "-f",
                    "-o",
                    "/dev/null",
                    "-P",
                    c.path,
                    "-e",
                    "trace=openat",
                    "-e",
                    std::string("inject=openat:error=EMFILE:when=") + (c.once ? "1" : "1+"),
                    YORIYORI_PAGE_PROGRAM,
                    "--titles",
                    "site"};
        // strace counts the openings of each thread apart: once is once only on one thread.
        run.oneCore = c.once;
        // In a sanitized build the leak check cannot work under strace.
        run.environment.push_back("ASAN_OPTIONS=detect_leaks=0");
        const test::ProgramResult result = runProgram(run);
        EXPECT_EQ(result.exitStatus, c.exitStatus) << what << ": " << result.err;
        const std::string saved = withoutDate(tree.read("list.html"));
        if (c.exitStatus == 0) {
            EXPECT_EQ(saved, complete) << what;
            EXPECT_FALSE(contains(result.err, "yoriyori-page:")) << what << ": " << result.err;
            continue;
        }
        EXPECT_TRUE(contains(result.err, "yoriyori-page: " + c.told + " (")) << what << ": " << result.err;
        EXPECT_TRUE(contains(result.err, std::string(std::strerror(EMFILE)) + ")\n")) << what << ": " << result.err;
        EXPECT_TRUE(contains(
            result.err, "yoriyori-page: 開けるファイルの数かメモリーが足りないため、読めなかったフォルダーかファイル"
                        "があります。ページは不完全です。\n"))
            << what << ": " << result.err;
        EXPECT_TRUE(contains(complete, c.missingLink)) << what;
        EXPECT_FALSE(contains(saved, c.missingLink)) << what;
    }
}

TEST(YoriyoriPage, UnderALowLimitOfOpenFilesThePageIsStillComplete)
{
    // The sanitizers' own runtime does not start with so few files.
    if (std::getenv("ASAN_OPTIONS")) GTEST_SKIP() << "a sanitized build";
    test::TempTree tree;
    titledSite(tree, 40, 10);
    const test::ProgramResult plain = page({"--titles", "-o", "plain.html", "site"}, tree.root());
    ASSERT_EQ(plain.exitStatus, 0) << plain.err;

    // Room for the standard streams and two files more: the workers run out of it.
    test::ProgramRun run = pageRun({"--titles", "site"}, tree.root());
    run.openFileLimit = 5;
    const test::ProgramResult limited = runProgram(run);
    EXPECT_EQ(limited.exitStatus, 0) << limited.err.substr(0, 500);
    EXPECT_TRUE(limited.err.empty()) << limited.err.substr(0, 500);
    EXPECT_EQ(withoutDate(tree.read("list.html")), withoutDate(tree.read("plain.html")));
}
