#include "ChildProcess_posix.h"
#include "FolderChain_posix.h"
#include "FolderNames.h"
#include "Isolated_posix.h"
#include "PageLink.h"
#include "TempTree.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace yoriyori;

namespace {

// yoriyori-page run in folder, in a UTF-8 locale with Japanese messages unless told.
test::ProgramRun pageRun(const std::vector<std::string>& args, const std::string& folder,
                         const std::vector<std::string>& environment = test::kUtf8JapaneseMessages)
{
    test::ProgramRun run;
    run.args = {YORIYORI_PAGE_PROGRAM};
    run.args.insert(run.args.end(), args.begin(), args.end());
    run.workingFolder = folder;
    run.environment = environment;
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

// yoriyori-page run in the tree by someone the permissions bind, also when the tests
// run as root; what it wrote to standard error comes back through a file.
test::ProgramResult pageAsUnprivilegedUser(const std::vector<std::string>& args, test::TempTree& tree,
                                           const std::vector<std::string>& environment = test::kUtf8JapaneseMessages)
{
    ::chmod(tree.root().c_str(), 0777);
    const std::string errFile = tree.path("err.txt");
    test::ProgramResult result;
    result.exitStatus = test::asUnprivilegedUser([&] {
        const test::ProgramResult run = runProgram(pageRun(args, tree.root(), environment));
        std::FILE* err = std::fopen(errFile.c_str(), "wb");
        if (!err) return 99;
        std::fwrite(run.err.data(), 1, run.err.size(), err);
        std::fclose(err);
        return run.exitStatus;
    });
    result.err = tree.read("err.txt");
    std::filesystem::remove(errFile);
    return result;
}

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
             {{"missing"},
              std::string("フォルダーを開けません: missing (") + test::reasonUnderJapaneseMessages(ENOENT) + ")"},
             // An argument's control characters are escaped.
             {{"--\x1b[2J"}, "知らないオプションです: --\\e[2J"},
             {{"missing\r\x1b[K"},
              std::string("フォルダーを開けません: missing\\r\\e[K (") + test::reasonUnderJapaneseMessages(ENOENT) +
                  ")"},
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

TEST(YoriyoriPage, AFolderThatCannotBeOpenedIsNamedWithTheSystemsReasonAndExitsWith2)
{
    test::TempTree tree;
    tree.file("page.htm");
    tree.file("locked/inside/a.htm");
    ::chmod(tree.path("locked").c_str(), 0);
    struct Case {
        std::vector<std::string> args;
        std::string shown; // the folder as the message names it
        int error;
    };
    for (const Case& c : std::vector<Case> {
             {{"missing"}, "missing", ENOENT},
             {{"--titles", tree.path("missing")}, tree.path("missing"), ENOENT},
             {{"-"}, "-", ENOENT},
             {{"--", "-o"}, "-o", ENOENT},
             {{"page.htm"}, "page.htm", ENOTDIR},
             {{"page.htm/sub"}, "page.htm/sub", ENOTDIR},
             {{"locked"}, "locked", EACCES},
             {{"locked/inside"}, "locked/inside", EACCES},
         }) {
        const test::ProgramResult result = pageAsUnprivilegedUser(c.args, tree);
        EXPECT_EQ(result.exitStatus, 2) << c.shown;
        EXPECT_EQ(result.err, "yoriyori-page: フォルダーを開けません: " + c.shown + " (" +
                                  test::reasonUnderJapaneseMessages(c.error) +
                                  ")\n詳しくは yoriyori-page --help を見てください。\n");
    }
    EXPECT_EQ(test::namesIn(tree.root()), (std::vector<std::string> {"locked", "page.htm"}));
}

TEST(YoriyoriPage, HelpAndVersion)
{
    test::TempTree tree;
    for (const char* option : {"--help", "-h"}) {
        const test::ProgramResult help = page({option}, tree.root());
        EXPECT_EQ(help.exitStatus, 0) << option;
        EXPECT_EQ(help.out.rfind("使い方: yoriyori-page [--html]", 0), 0u) << help.out;
        EXPECT_TRUE(help.err.empty()) << option;
    }
    for (const char* option : {"--version", "-V"}) {
        const test::ProgramResult version = page({option}, tree.root());
        EXPECT_EQ(version.exitStatus, 0) << option;
        EXPECT_EQ(version.out, "yoriyori-page (ヨリヨリヨーリー) " YORIYORI_VERSION "\n");
    }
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

TEST(YoriyoriPage, AFolderNamedDashIsWalkedAndOneNamedAsAnOptionAfterTheEndOfTheOptions)
{
    test::TempTree tree;
    tree.file("-/dash.htm");
    tree.file("-o/option.htm");
    const test::ProgramResult dash = page({"--output=dash.html", "-"}, tree.root());
    EXPECT_EQ(dash.exitStatus, 0) << dash.err;
    EXPECT_TRUE(contains(tree.read("dash.html"), ">dash.htm</a>"));
    const test::ProgramResult option = page({"-ooption.html", "--", "-o"}, tree.root());
    EXPECT_EQ(option.exitStatus, 0) << option.err;
    const std::string saved = tree.read("option.html");
    EXPECT_TRUE(contains(saved, ">option.htm</a>")) << saved;
    EXPECT_FALSE(contains(saved, "dash.htm")) << saved;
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
    EXPECT_TRUE(contains(result.err, test::reasonUnderJapaneseMessages(EACCES))) << result.err;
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
    // The reason is that it is a folder.
    EXPECT_TRUE(contains(result.err, test::reasonUnderJapaneseMessages(EISDIR) + ")\n")) << result.err;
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

    const test::ProgramResult result = pageAsUnprivilegedUser({"site"}, tree);
    const std::string& err = result.err;
    test::removeFolderChain(tree.path("site/deep/"));

    // The page was saved without them: the status says so, as find's does.
    EXPECT_EQ(result.exitStatus, 3) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_TRUE(contains(err, "yoriyori-page: フォルダーを読むことができませんでした。 " + tree.path("site/locked/") +
                                  " (" + test::reasonUnderJapaneseMessages(EACCES) + ")\n"))
        << err;
    EXPECT_TRUE(contains(err, "yoriyori-page: パスが長すぎるため、フォルダーに入れませんでした。 " +
                                  test::folderInChain(tree.path("site/deep/"), firstRefused) + " (" +
                                  test::reasonUnderJapaneseMessages(ENAMETOOLONG) + ")\n"))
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

    // The same user's link as a folder of the page's name, to a folder of theirs that
    // holds their link to a file only root may read.
    tree.file("secret", "root's own file");
    ASSERT_EQ(::chmod(tree.path("secret").c_str(), 0600), 0);
    tree.folder("theirs");
    ASSERT_EQ(::symlink("../secret", tree.path("theirs/list.html").c_str()), 0);
    ASSERT_EQ(::lchown(tree.path("theirs/list.html").c_str(), 12345, 12345), 0);
    ASSERT_EQ(::chown(tree.path("theirs").c_str(), 12345, 12345), 0);
    ASSERT_EQ(::symlink("../theirs", tree.path("shared/out").c_str()), 0);
    ASSERT_EQ(::lchown(tree.path("shared/out").c_str(), 12345, 12345), 0);
    const std::string throughTheirs = tree.path("shared/out/list.html");
    const test::ProgramResult refusedOnTheWay = page({"-o", throughTheirs, "site"}, tree.root());
    EXPECT_EQ(refusedOnTheWay.exitStatus, 1);
    EXPECT_TRUE(contains(refusedOnTheWay.err, "ファイルのセーブができませんでした。 " + throughTheirs + " ("))
        << refusedOnTheWay.err;
    EXPECT_TRUE(contains(refusedOnTheWay.err,
                         tree.path("shared/out") + " は共有のスティッキーフォルダーにある他のユーザーのリンクです: "))
        << refusedOnTheWay.err;
    EXPECT_EQ(tree.read("secret"), "root's own file");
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
        run.environment = test::kUtf8JapaneseMessages;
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

// A control character of a name; how yoriyori-page's messages show it, and how the page does.
struct NameControl {
    std::string character;
    std::string inMessage;
    std::string inPage;
};

// Each C0 control but NUL, DEL, and C1 controls as UTF-8 names hold them.
const std::vector<NameControl> kNameControls {
    {"\x01", "\\x01", "␁"},   {"\x02", "\\x02", "␂"},   {"\x03", "\\x03", "␃"},   {"\x04", "\\x04", "␄"},
    {"\x05", "\\x05", "␅"},   {"\x06", "\\x06", "␆"},   {"\x07", "\\a", "␇"},     {"\x08", "\\b", "␈"},
    {"\x09", "\\t", "␉"},     {"\x0a", "\\n", "␊"},     {"\x0b", "\\v", "␋"},     {"\x0c", "\\f", "␌"},
    {"\x0d", "\\r", "␍"},     {"\x0e", "\\x0e", "␎"},   {"\x0f", "\\x0f", "␏"},   {"\x10", "\\x10", "␐"},
    {"\x11", "\\x11", "␑"},   {"\x12", "\\x12", "␒"},   {"\x13", "\\x13", "␓"},   {"\x14", "\\x14", "␔"},
    {"\x15", "\\x15", "␕"},   {"\x16", "\\x16", "␖"},   {"\x17", "\\x17", "␗"},   {"\x18", "\\x18", "␘"},
    {"\x19", "\\x19", "␙"},   {"\x1a", "\\x1a", "␚"},   {"\x1b", "\\e", "␛"},     {"\x1c", "\\x1c", "␜"},
    {"\x1d", "\\x1d", "␝"},   {"\x1e", "\\x1e", "␞"},   {"\x1f", "\\x1f", "␟"},   {"\x7f", "\\x7f", "␡"},
    {"\u0080", "\\x80", "�"}, {"\u0085", "\\x85", "�"}, {"\u009b", "\\x9b", "�"}, {"\u009f", "\\x9f", "�"},
};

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

TEST(YoriyoriPage, NoControlCharacterOfANameActsOnTheTerminalAndThePageShowsEach)
{
    test::TempTree tree;
    // A folder named like a page: its title cannot be read, and a message names it.
    for (const NameControl& c : kNameControls) tree.folder("site/a" + c.character + "z.htm");
    const test::ProgramResult result = page({"--titles", "site"}, tree.root());
    EXPECT_EQ(result.exitStatus, 0);
    for (const NameControl& c : kNameControls) {
        const std::string shown = tree.path("site/a") + c.inMessage + "z.htm";
        EXPECT_TRUE(contains(result.err,
                             "ファイルを開くことができませんでした。 " + shown + " (" + shown + " はフォルダーです: "))
            << testing::PrintToString(c.character) << " in " << testing::PrintToString(result.err);
    }
    // One line per folder, and no control character but the line ends.
    const std::string& err = result.err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), static_cast<long>(kNameControls.size()));
    EXPECT_EQ(std::count_if(err.begin(), err.end(),
                            [](char c) { return (c >= 0 && c < 0x20 && c != '\n') || c == 0x7F || c == '\xC2'; }),
              0)
        << testing::PrintToString(err);

    // Each link's text by the name that its address gives back.
    std::map<std::string, std::string> textOfName;
    std::istringstream page(tree.read("list.html"));
    for (std::string line; std::getline(page, line, '\n');) {
        line.pop_back(); // the CR of its CR LF
        const auto [href, text] = test::linkOf(line);
        if (href.empty()) continue;
        const std::string path = test::unescaped(href);
        EXPECT_TRUE(textOfName.emplace(path.substr(path.rfind('/') + 1), text).second) << testing::PrintToString(line);
        EXPECT_EQ(href.find_first_of(std::string("\x01\x1b\x7f\xc2", 4)), std::string::npos)
            << testing::PrintToString(href);
    }
    EXPECT_EQ(textOfName.size(), kNameControls.size());
    for (const NameControl& c : kNameControls)
        EXPECT_EQ(textOfName["a" + c.character + "z.htm"], "なし / a" + c.inPage + "z.htm")
            << testing::PrintToString(c.character);
}

TEST(YoriyoriPage, AFailedSaveNamesThePageWithItsControlCharactersEscaped)
{
    test::TempTree tree;
    tree.file("site/a.htm");
    const test::ProgramResult result = page({"-o", "gone\x1b]0;PWNED\a\x1b[2J/list\r\x1b[K.html", "site"}, tree.root());
    EXPECT_EQ(result.exitStatus, 1);
    const std::string shown = tree.path("gone\\e]0;PWNED\\a\\e[2J/list\\r\\e[K.html");
    EXPECT_TRUE(contains(result.err, "ファイルのセーブができませんでした。 " + shown + " ("))
        << testing::PrintToString(result.err);
    EXPECT_EQ(result.err.find_first_of("\x1b\a\r"), std::string::npos) << testing::PrintToString(result.err);
}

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
        EXPECT_TRUE(contains(result.err, test::reasonUnderJapaneseMessages(EMFILE) + ")\n"))
            << what << ": " << result.err;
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

    // Room for the standard streams and three files more, as many as the save holds at once
    // (two folders of the path and the new page): the workers run out of it.
    test::ProgramRun run = pageRun({"--titles", "site"}, tree.root());
    run.openFileLimit = 6;
    const test::ProgramResult limited = runProgram(run);
    EXPECT_EQ(limited.exitStatus, 0) << limited.err.substr(0, 500);
    EXPECT_TRUE(limited.err.empty()) << limited.err.substr(0, 500);
    EXPECT_EQ(withoutDate(tree.read("list.html")), withoutDate(tree.read("plain.html")));
}

namespace {

// A locale a child runs in, and whether its messages are English.
struct Language {
    const char* name;
    std::vector<std::string> environment;
    bool english;
};

const std::vector<Language> kLanguages {
    {"Japanese messages", test::kUtf8JapaneseMessages, false},
    {"English messages", {"LC_ALL=", "LANG=C.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, true},
    {"LANG=en_US.UTF-8", {"LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"}, true},
    {"LANG=C", {"LC_ALL=", "LC_MESSAGES=", "LANG=C"}, true},
    {"LC_ALL=C", {"LC_ALL=C"}, true},
};

std::string reasonIn(const Language& language, int error)
{
    return language.english ? test::reasonInEnglish(error) : test::reasonUnderJapaneseMessages(error);
}

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The exit codes that a --help text names, in its order: each number that stands alone
// before a blank after the heading of the exit codes.
std::vector<int> exitCodesNamedIn(const std::string& help, const std::string& heading)
{
    std::vector<int> codes;
    const std::size_t start = help.find(heading);
    if (start == std::string::npos) return codes;
    const std::string section = help.substr(start + heading.size());
    for (std::size_t i = 0; i + 1 < section.size(); ++i) {
        const bool alone = i == 0 || !std::isalnum(static_cast<unsigned char>(section[i - 1]));
        if (alone && std::isdigit(static_cast<unsigned char>(section[i])) && section[i + 1] == ' ')
            codes.push_back(section[i] - '0');
    }
    return codes;
}

} // namespace

TEST(YoriyoriPage, EachUsageErrorInEachLanguage)
{
    test::TempTree tree;
    tree.file("page.htm");
    tree.folder("locked");
    ::chmod(tree.path("locked").c_str(), 0);
    struct Case {
        std::vector<std::string> args;
        std::string japanese;
        std::string english;
        int error; // whose reason follows, or 0
    };
    const std::vector<Case> cases {
        {{"--bogus"}, "知らないオプションです: --bogus", "unknown option: --bogus", 0},
        {{"-o"}, "出力ファイルの名前がありません: -o", "option requires a file name: -o", 0},
        {{"--output="}, "「出力ファイルの名前」が記入されていません。", "\"Output file name\" is empty.", 0},
        {{"a", "b"}, "フォルダーは一つだけ指定できます: b", "only one folder may be given: b", 0},
        {{"missing"}, "フォルダーを開けません: missing", "cannot open folder: missing", ENOENT},
        {{"page.htm"}, "フォルダーを開けません: page.htm", "cannot open folder: page.htm", ENOTDIR},
        {{"--", "locked"}, "フォルダーを開けません: locked", "cannot open folder: locked", EACCES},
    };
    for (const Language& language : kLanguages) {
        for (const Case& c : cases) {
            const test::ProgramResult result = pageAsUnprivilegedUser(c.args, tree, language.environment);
            std::string expected = "yoriyori-page: " + (language.english ? c.english : c.japanese);
            if (c.error) expected += " (" + reasonIn(language, c.error) + ")";
            expected += language.english ? "\nTry 'yoriyori-page --help' for more information.\n"
                                         : "\n詳しくは yoriyori-page --help を見てください。\n";
            EXPECT_EQ(result.exitStatus, 2) << language.name << ": " << c.english;
            EXPECT_EQ(result.err, expected) << language.name;
        }
    }
    EXPECT_EQ(test::namesIn(tree.root()), (std::vector<std::string> {"locked", "page.htm"}));
}

TEST(YoriyoriPage, EachMessageOfARunInEachLanguage)
{
    test::TempTree tree;
    tree.file("site/a.htm", "<title>A</title>");
    tree.folder("site/b.htm");
    tree.file("site/locked/c.htm");
    ::chmod(tree.path("site/locked").c_str(), 0);
    const std::string folder = tree.path("site/locked/");
    const std::string file = tree.path("site/b.htm");
    const std::string page = tree.path("missing/list.html");
    const std::string missing = tree.path("missing");
    for (const Language& language : kLanguages) {
        const test::ProgramResult read = pageAsUnprivilegedUser({"--titles", "site"}, tree, language.environment);
        EXPECT_EQ(read.exitStatus, 3) << language.name;
        const std::string notRead =
            language.english ? "The folder could not be read. " : "フォルダーを読むことができませんでした。 ";
        const std::string notOpened =
            language.english ? "The file could not be opened. " : "ファイルを開くことができませんでした。 ";
        EXPECT_EQ(read.err, "yoriyori-page: " + notRead + folder + " (" + reasonIn(language, EACCES) + ")\n" +
                                "yoriyori-page: " + notOpened + file + " (" +
                                (language.english ? "is a folder: " + file : file + " はフォルダーです") + ": " +
                                reasonIn(language, EISDIR) + ")\n")
            << language.name;

        const test::ProgramResult notSaved =
            runProgram(pageRun({"-o", page, "site"}, tree.root(), language.environment));
        EXPECT_EQ(notSaved.exitStatus, 1) << language.name;
        const std::string sentence =
            language.english ? "The page could not be saved. " : "ファイルのセーブができませんでした。 ";
        // The step that failed is in the user's language too, the path whole beside it.
        const std::string step = language.english ? "cannot open " + missing : missing + " を開けません";
        EXPECT_EQ(notSaved.err,
                  "yoriyori-page: " + sentence + page + " (" + step + ": " + reasonIn(language, ENOENT) + ")\n")
            << language.name;

        test::ProgramRun shown = pageRun({"--version"}, tree.root(), language.environment);
        shown.outputFault = test::StreamFault::Full;
        const test::ProgramResult unwritten = runProgram(shown);
        EXPECT_EQ(unwritten.exitStatus, 1) << language.name;
        EXPECT_EQ(unwritten.err, std::string("yoriyori-page: ") +
                                     (language.english ? "cannot write to standard output" : "標準出力に書けません") +
                                     " (" + reasonIn(language, ENOSPC) + ")\n")
            << language.name;

        test::ProgramRun onTerminal = pageRun({"-o", "progress.html", "site"}, tree.root(), language.environment);
        onTerminal.errorsOnTerminal = true;
        const test::ProgramResult progress = runProgram(onTerminal);
        // The first line is drawn at once: the top folder and its two pages.
        EXPECT_TRUE(contains(progress.err, language.english ? "\rFolders: 1, files: 2" : "\rフォルダー 1、ファイル 2"))
            << language.name << ": " << progress.err;

        if (language.english) {
            for (const std::string& err : {read.err, notSaved.err, unwritten.err, progress.err})
                EXPECT_TRUE(isAscii(err)) << language.name << ": " << err;
        }
    }
}

TEST(YoriyoriPage, ARefusedSaveOrTitleNamesItsStepInEachLanguage)
{
    test::TempTree tree;
    tree.file("site/a.htm", "<title>A</title>");
    ASSERT_EQ(::mkfifo(tree.path("site/pipe.htm").c_str(), 0644), 0);
    tree.folder("folder.html");
    tree.file("readonly.html", "the old page");
    ::chmod(tree.path("readonly.html").c_str(), 0444);
    ASSERT_EQ(::mkfifo(tree.path("fifo.html").c_str(), 0644), 0);
    struct Case {
        const char* name;
        const char* english;
        const char* japanese;
        int error;
    };
    const Case cases[] {
        {"folder.html", "is a folder: ", " はフォルダーです", EISDIR},
        {"readonly.html", "read-only: ", " は読み取り専用です", EACCES},
        {"fifo.html", "not a regular file: ", " は普通のファイルではありません", EINVAL},
    };
    for (const Language& language : kLanguages) {
        const auto step = [&](const char* english, const std::string& path, const char* japanese) {
            return language.english ? english + path : path + japanese;
        };
        const std::string sentence =
            language.english ? "The page could not be saved. " : "ファイルのセーブができませんでした。 ";
        for (const Case& c : cases) {
            const std::string target = tree.path(c.name);
            const test::ProgramResult result =
                runProgram(pageRun({"-o", target, "--", "site"}, tree.root(), language.environment));
            EXPECT_EQ(result.exitStatus, 1) << language.name << ": " << c.name;
            EXPECT_EQ(result.err, "yoriyori-page: " + sentence + target + " (" + step(c.english, target, c.japanese) +
                                      ": " + reasonIn(language, c.error) + ")\n")
                << language.name;
        }
        // No system call fails on a FIFO that is read for its title: the refusal is the tool's.
        const std::string pipe = tree.path("site/pipe.htm");
        const test::ProgramResult titles =
            runProgram(pageRun({"--titles", "-o", tree.path("list.html"), "site"}, tree.root(), language.environment));
        EXPECT_EQ(titles.exitStatus, 0) << language.name;
        const std::string notOpened =
            language.english ? "The file could not be opened. " : "ファイルを開くことができませんでした。 ";
        EXPECT_EQ(titles.err, "yoriyori-page: " + notOpened + pipe + " (" +
                                  step("not a regular file: ", pipe, " は普通のファイルではありません") + ")\n")
            << language.name;
    }
    EXPECT_EQ(tree.read("readonly.html"), "the old page");
}

TEST(YoriyoriPage, HelpAndVersionInEachLanguage)
{
    test::TempTree tree;
    for (const Language& language : kLanguages) {
        const test::ProgramResult help = runProgram(pageRun({"--help"}, tree.root(), language.environment));
        EXPECT_EQ(help.exitStatus, 0) << language.name;
        EXPECT_EQ(
            help.out.rfind(language.english ? "Usage: yoriyori-page [--html]" : "使い方: yoriyori-page [--html]", 0),
            0u)
            << language.name << ": " << help.out;
        const test::ProgramResult version = runProgram(pageRun({"-V"}, tree.root(), language.environment));
        EXPECT_EQ(version.out,
                  std::string(language.english ? "yoriyori-page (yoriyori) " : "yoriyori-page (ヨリヨリヨーリー) ") +
                      YORIYORI_VERSION "\n")
            << language.name;
        if (language.english) {
            EXPECT_TRUE(isAscii(help.out + version.out)) << language.name;
        }
    }
}

TEST(YoriyoriPage, TheExitCodesThatTheHelpNamesAreTheOnesItGives)
{
    test::TempTree tree;
    tree.file("open/a.htm");
    tree.file("site/a.htm");
    tree.file("site/locked/b.htm");
    ::chmod(tree.path("site/locked").c_str(), 0);
    struct Case {
        std::vector<std::string> args;
        const char* what;
    };
    // A run for each outcome, in the order of their codes.
    std::vector<int> given;
    for (const Case& c : std::vector<Case> {
             {{"-o", "saved.html", "open"}, "a page saved"},
             {{"-o", "missing/list.html", "open"}, "a page not saved"},
             {{"--bogus"}, "a wrong argument"},
             {{"-o", "incomplete.html", "site"}, "a page saved without a folder that could not be read"},
         }) {
        given.push_back(pageAsUnprivilegedUser(c.args, tree).exitStatus);
        EXPECT_EQ(given.back(), static_cast<int>(given.size()) - 1) << c.what;
    }
    for (const auto& [language, heading] :
         {std::pair {kLanguages[0], "終了コード:"}, std::pair {kLanguages[1], "Exit status:"}}) {
        const std::string help = runProgram(pageRun({"--help"}, tree.root(), language.environment)).out;
        EXPECT_EQ(exitCodesNamedIn(help, heading), given) << language.name << ": " << help;
    }
}

TEST(YoriyoriPage, EachFormOfTheOutputNameSavesThePageUnderIt)
{
    test::TempTree tree;
    tree.file("-/a.htm");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> {
             {"-o", "separate.html", "-"},
             {"-oattached.html", "-"},
             {"--output", "long.html", "-"},
             {"--output=equals.html", "--", "-"},
         }) {
        const test::ProgramResult result = page(args, tree.root());
        EXPECT_EQ(result.exitStatus, 0) << args[0] << ": " << result.err;
    }
    EXPECT_EQ(test::namesIn(tree.root()),
              (std::vector<std::string> {"-", "attached.html", "equals.html", "long.html", "separate.html"}));
    EXPECT_TRUE(contains(tree.read("equals.html"), ">a.htm</a>"));
}

TEST(YoriyoriPage, ThePageIsTheSameInEachLanguageButForItsDate)
{
    test::TempTree tree;
    tree.file("site/ｱ.htm", "<title>日本語のタイトル</title>");
    tree.file("site/b.htm", "<title>B</title>");
    tree.file("site/写真.jpg");
    tree.folder("site/フォルダー.htm");
    tree.file("site/下/c.html");
    std::vector<std::string> pages;
    for (const Language& language : {kLanguages[0], kLanguages[1]}) {
        const std::string name = std::string(language.english ? "en" : "ja") + ".html";
        const test::ProgramResult result =
            runProgram(pageRun({"--titles", "--html", "--jpg", "-o", name, "site"}, tree.root(), language.environment));
        EXPECT_EQ(result.exitStatus, 0) << language.name;
        pages.push_back(tree.read(name));
    }
    EXPECT_TRUE(contains(pages[0], ">日本語のタイトル / ｱ.htm</a>")) << pages[0];
    EXPECT_TRUE(contains(pages[0], ">なし / フォルダー.htm</a>")) << pages[0];
    EXPECT_EQ(withoutDate(pages[1]), withoutDate(pages[0]));
}

TEST(YoriyoriPage, TheSystemsReasonIsInTheUsersLanguageAlsoWhereAnotherCategorysLocaleIsMissing)
{
    test::TempTree tree;
    const test::ProgramResult result = runProgram(
        pageRun({"missing"}, tree.root(), {"LC_ALL=", "LC_MESSAGES=", "LANG=ja_JP.UTF-8", "LC_TIME=xx_XX.UTF-8"}));
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_TRUE(
        contains(result.err, "フォルダーを開けません: missing (" + test::reasonUnderJapaneseMessages(ENOENT) + ")\n"))
        << result.err;
}
