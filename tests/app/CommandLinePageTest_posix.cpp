/*
 * Checks that the command-line program and the window write the same page, byte for byte, from the
 * same folder and options. The program runs first as a child process; the creation time is cut out
 * of its page and handed to the window, which then generates its own. The two pages lie in
 * different folders of one temporary tree, so neither replaces the other.
 */
#include "ChildProcess_posix.h"
#include "StartedForm.h"

#include <memory>

using namespace yoriyori;
using test::Started;

class CommandLinePageTest : public QObject {
    Q_OBJECT
private slots:
    void theSamePageAsTheWindow();
};

void CommandLinePageTest::theSamePageAsTheWindow()
{
    // The creation time is the only line that depends on the moment: the window is
    // given the time the command line wrote.
    std::string createdAt;
    Started s(
        [](test::TempTree& tree) {
            tree.file("site/index.HTM", "<html>\n<head><title>Top\npage</title>\n</head>\n<body>\n</body>\n");
            tree.file("site/_first.htm", "<TITLE>First/TITLE>");
            tree.file("site/a-b.htm");
            tree.file("site/ab.html", "<title>AB & \"co\"</title>");
            tree.file("site/Photo.jpg");
            tree.file("site/memo.txt");
            tree.file("site/song.mid");
            tree.file("site/old.htm/inside.cgi", "<title>CGI</title>");
            tree.file("site/sub/deeper/page.htm", "no title");
            tree.folder("out");
        },
        [&](EngineEnvironment& env) {
            env.collator = WordSortCollator("", CodePage::utf8());
            // Captures the variable and not its value: the text is still empty here and is filled
            // from the program's page before generate() is called.
            env.dateTimeText = [&] { return createdAt; };
        });

    test::ProgramRun run;
    // The program works in "out", beside the folder it lists, so its page lands in out/list.html
    // and does not add an entry to the listing.
    run.args = {YORIYORI_PAGE_PROGRAM, "--html", "--jpg", "--txt", "--titles", "../site"};
    run.workingFolder = s.tree.path("out");
    run.environment = test::kUtf8JapaneseMessages;
    const test::ProgramResult result = test::runProgram(run);
    QCOMPARE(result.exitStatus, 0);
    const std::string fromCommandLine = s.tree.read("out/list.html");
    const std::string head = "<p>作成日時：";
    const std::size_t from = fromCommandLine.find(head);
    QVERIFY(from != std::string::npos);
    const std::size_t to = fromCommandLine.find("</p>", from);
    QVERIFY(to != std::string::npos);
    // Takes just the text between the label and the closing tag; head.size() counts the UTF-8
    // bytes of the label, which matches the byte offsets of find.
    createdAt = fromCommandLine.substr(from + head.size(), to - from - head.size());

    // Mirrors --jpg, --txt and --titles. The HTML box is left as the window starts it, and the MID
    // box too, for which the program got no option.
    s.open(s.tree.path("site"));
    s.box("cbJPG")->setChecked(true);
    s.box("cbTXT")->setChecked(true);
    s.box("cbTitle")->setChecked(true);
    s.generate();

    QCOMPARE(s.tree.read("list.html"), fromCommandLine);
    QVERIFY(fromCommandLine.find(">なし / page.htm</a>") != std::string::npos);
    // The folder old.htm has no title to read: one message in the window, one line on
    // the command line's standard error.
    QCOMPARE(s.desktop.messages, std::vector<std::string> {"ファイルを開くことができませんでした。"});
    // Only the path and the opening bracket are compared, so the wording of the reason after them
    // is left free.
    QVERIFY(result.err.find(s.tree.path("site/old.htm") + " (") != std::string::npos);
}

std::unique_ptr<QObject> makeCommandLinePageTest() { return std::make_unique<CommandLinePageTest>(); }

#include "CommandLinePageTest_posix.moc"
