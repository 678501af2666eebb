/*
 * Checks how QtDesktop carries out open requests on POSIX, with a StandInOpener taking the place
 * of the system's opener and giving a chosen exit status. One test calls the desktop directly; the
 * window tests send a click through RecordingDesktop, which records it and passes it to QtDesktop
 * by way of carriesOutOpen. The opener's starts and arguments then show what reached it, and the
 * recorded messages show what the user was told.
 */
#include "HelpFileLocation.h"
#include "HelpViewer.h"
#include "QtDesktop.h"
#include "ShellRequests.h"
#include "StandInOpener_posix.h"
#include "StartedForm.h"

#include <QTimer>
#include <memory>

using namespace yoriyori;
using test::helpViewers;
using test::kOpenFailed;
using test::Started;

// The desktop's real opener, stood in for on POSIX. On Windows the shell itself would
// carry the request out and show its own error box: there the window's requests are
// recorded and the shell's request is checked on its own.
class ShellCommandsPosixTest : public QObject {
    Q_OBJECT
private slots:
    void theInstalledHelpFileIsWhereTheInstallationPutsIt();
    void desktopSendsHelpFilesToTheViewerAndTheRestToTheOpener();
    void showListReportsWhatTheOpenerAnswered_data();
    void showListReportsWhatTheOpenerAnswered();
    void windowAnswersWhileTheOpenerIsAwaited();
};

void ShellCommandsPosixTest::theInstalledHelpFileIsWhereTheInstallationPutsIt()
{
    // The file is expected beside the program's folder, not in it: the final "bin" gives way to
    // "share/yoriyori".
    QCOMPARE(installedHelpFile(QStringLiteral("/usr/bin")), QStringLiteral("/usr/share/yoriyori/Yoriyori.hlp"));
    QCOMPARE(installedHelpFile(QStringLiteral("/home/u/build/install/bin")),
             QStringLiteral("/home/u/build/install/share/yoriyori/Yoriyori.hlp"));
}

void ShellCommandsPosixTest::desktopSendsHelpFilesToTheViewerAndTheRestToTheOpener()
{
    test::TempTree tree;
    tree.file("help.hlp");
    tree.file("HELP2.HLP");
    tree.file("list.html");
    // A folder with the help extension shows that the name alone does not decide: it must go to
    // the opener, not the viewer.
    tree.folder("folder.hlp");
    test::StandInOpener opener(0);
    QtDesktop desktop(QStringLiteral("ヨリヨリヨーリー"));
    const struct {
        std::string name;
        bool opened;
        bool inTheViewer;
        bool byTheOpener;
    } cases[] = {
        {tree.path("help.hlp"), true, true, false},
        {tree.path("HELP2.HLP"), true, true, false},
        {tree.path("list.html"), true, false, true},
        {tree.path("folder.hlp"), true, false, true},
        {tree.root(), true, false, true},
        {tree.path("gone.html"), false, false, false},
        {tree.path("gone.hlp"), false, false, false},
        {"", false, false, false},
    };
    // The opener's starts add up over the cases, so each case compares with the count taken just
    // before it. Names that do not exist, and the empty name, must fail without starting anything.
    for (const auto& c : cases) {
        const std::size_t startsBefore = opener.starts().size();
        QCOMPARE(desktop.open(c.name), c.opened);
        const QList<HelpViewer*> viewers = helpViewers();
        QCOMPARE(viewers.size(), c.inTheViewer ? 1 : 0);
        // Clears the viewers so that the next case counts from zero.
        qDeleteAll(viewers);
        QCOMPARE(opener.starts().size(), startsBefore + (c.byTheOpener ? 1 : 0));
    }
}

void ShellCommandsPosixTest::showListReportsWhatTheOpenerAnswered_data()
{
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<bool>("failed");
    // Only exit status 0 counts as opened; 3, 4 and an absent opener all have to end in the same
    // message.
    QTest::newRow("opened") << 0 << false;
    QTest::newRow("no tool found") << 3 << true;
    QTest::newRow("the action failed") << 4 << true;
    QTest::newRow("no opener on the PATH") << test::StandInOpener::kAbsent << true;
}

void ShellCommandsPosixTest::showListReportsWhatTheOpenerAnswered()
{
    QFETCH(int, exitStatus);
    QFETCH(bool, failed);
    Started s([](test::TempTree& tree) { tree.file("list.html"); });
    QtDesktop desktop(QStringLiteral("ヨリヨリヨーリー"));
    s.desktop.carriesOutOpen = &desktop;
    test::StandInOpener opener(exitStatus);

    s.button("bbtBrows")->click();
    QCOMPARE(s.desktop.messages, failed ? std::vector<std::string> {kOpenFailed} : std::vector<std::string> {});
    // With no opener there are no arguments to compare. Otherwise exactly one is expected, the
    // full path of the list.
    if (exitStatus != test::StandInOpener::kAbsent)
        QCOMPARE(opener.arguments(), std::vector<std::string> {s.tree.path("list.html")});
    QVERIFY(s.showListEnabled());
}

void ShellCommandsPosixTest::windowAnswersWhileTheOpenerIsAwaited()
{
    Started s([](test::TempTree& tree) { tree.file("list.html"); });
    QtDesktop desktop(QStringLiteral("ヨリヨリヨーリー"));
    s.desktop.carriesOutOpen = &desktop;
    test::StandInOpener opener(test::StandInOpener::kStays);
    s.form->show();

    bool answered = false;
    // The timer can fire only if events are handled while the click below waits for the opener. It
    // ticks a box and clicks Show list again, in the middle of the first request.
    QTimer::singleShot(100, s.form.get(), [&] {
        s.box("cbTitle")->click();
        s.button("bbtBrows")->click();
        answered = true;
    });
    s.button("bbtBrows")->click();

    // No events are processed between the click's return and this check, so a true value proves
    // the timer ran during the wait.
    QVERIFY(answered);
    QVERIFY(s.box("cbTitle")->isChecked());
    // Both clicks reach the desktop, but the second starts no further opener while the first is
    // awaited, and it brings up no message either.
    QCOMPARE(s.desktop.opened.size(), size_t(2));
    QCOMPARE(opener.starts().size(), size_t(1));
    QVERIFY(s.desktop.messages.empty());
}

std::unique_ptr<QObject> makeShellCommandsPosixTest() { return std::make_unique<ShellCommandsPosixTest>(); }

#include "ShellCommandsTest_posix.moc"
