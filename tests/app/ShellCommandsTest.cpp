#include "HelpFileLocation.h"
#include "HelpViewer.h"
#include "QtDesktop.h"
#include "StartedForm.h"
#include "YoriyoriApplication.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <memory>
#ifndef _WIN32
#include "StandInOpener_posix.h"
#endif

using namespace yoriyori;
using test::Started;

namespace {

const std::string kOpenFailed = "実行できませんでした。";

std::string withoutTrailingSlash(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

// Points the application's help-file setting elsewhere for one test.
class HelpFileSetting {
public:
    explicit HelpFileSetting(const std::string& path)
        : app_(qobject_cast<YoriyoriApplication*>(qApp)), saved_(app_->HelpFile)
    {
        app_->HelpFile = QFile::decodeName(QByteArray::fromStdString(path));
    }
    ~HelpFileSetting() { app_->HelpFile = saved_; }
    HelpFileSetting(const HelpFileSetting&) = delete;
    HelpFileSetting& operator=(const HelpFileSetting&) = delete;

private:
    YoriyoriApplication* app_;
    QString saved_;
};

const char* const kHelpPage = "<html><head><title>ヨリヨリヨーリーの使い方</title></head><body>解説</body></html>";

QList<HelpViewer*> helpViewers()
{
    QList<HelpViewer*> viewers;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<HelpViewer*>(w)) viewers << v;
    return viewers;
}

} // namespace

class ShellCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void showListOpensTheStartFolderPlusTheCurrentName();
    void aFailedRequestShowsTheMessageOnceAndChangesNothing();
    void helpAsksForItsFileInTheCurrentFolder();
    void helpFindsTheInstalledFileOnceTheFolderListMovedAway();
    void helpWithNoFileAnywhereSaysSoAndAsksNothing();
    void theInstalledHelpFileIsWhereTheInstallationPutsIt();
    void f1InAnOpenMenuShowsTheHelpFileSetting();
    void helpFileOpensInTheHelpViewer();
    // The desktop's real opener, stood in for on POSIX. On Windows the shell itself would
    // carry the request out and show its own error box: there the window's requests are
    // recorded (above) and the shell's request is checked on its own.
#ifndef _WIN32
    void desktopSendsHelpFilesToTheViewerAndTheRestToTheOpener();
    void showListReportsWhatTheOpenerAnswered_data();
    void showListReportsWhatTheOpenerAnswered();
    void windowAnswersWhileTheOpenerIsAwaited();
#endif
};

void ShellCommandsTest::showListOpensTheStartFolderPlusTheCurrentName()
{
    Started s([](test::TempTree& tree) { tree.file("site/a.htm"); });
    s.open(s.tree.path("site"));
    s.generate();
    QVERIFY(s.showListEnabled());

    s.button("bbtBrows")->click();
    s.edFile()->setText(QStringLiteral("other.html"));
    s.action("B1")->trigger();
    s.edFile()->clear();
    s.button("bbtBrows")->click();
    s.edFile()->setText(QStringLiteral("pages\\list.html"));
    s.action("B1")->trigger();

    std::vector<std::string> names;
    for (const auto& [name, folder] : s.desktop.opened) names.push_back(name);
    const std::string out = s.tree.root();
    QCOMPARE(names, (std::vector<std::string> {out + "list.html", out + "other.html", out, out + "pages\\list.html"}));
    QVERIFY(s.desktop.messages.empty());
}

void ShellCommandsTest::aFailedRequestShowsTheMessageOnceAndChangesNothing()
{
    Started s([](test::TempTree& tree) {
        tree.file("list.html");
        tree.file("yoriyori.hlp");
    });
    s.desktop.openSucceeds = false;
    s.button("bbtBrows")->click();
    QCOMPARE(s.desktop.messages, std::vector<std::string> {kOpenFailed});
    QCOMPARE(s.desktop.opened.size(), size_t(1));
    QVERIFY(s.showListEnabled());
    QVERIFY(s.generateEnabled());
    QCOMPARE(s.status(), QStringLiteral("ディレクトリを選んでね。"));

    s.action("Contents1")->trigger();
    QCOMPARE(s.desktop.messages, (std::vector<std::string> {kOpenFailed, kOpenFailed}));
}

void ShellCommandsTest::helpAsksForItsFileInTheCurrentFolder()
{
    Started s([](test::TempTree& tree) {
        tree.file("yoriyori.hlp");
        tree.file("docs/yoriyori.hlp");
        tree.file("program/Yoriyori.hlp");
    });
    const HelpFileSetting installed(s.tree.path("program/Yoriyori.hlp"));
    s.action("Contents1")->trigger();
    s.open(s.tree.path("docs"));
    s.action("Contents1")->trigger();
    using Request = std::pair<std::string, std::string>;
    QCOMPARE(s.desktop.opened, (std::vector<Request> {{"yoriyori.hlp", withoutTrailingSlash(s.tree.root())},
                                                      {"yoriyori.hlp", s.tree.path("docs")}}));
    QVERIFY(s.desktop.messages.empty());
}

void ShellCommandsTest::helpFindsTheInstalledFileOnceTheFolderListMovedAway()
{
    // The folder list goes from the program's folder to the folder to list, which holds
    // no help file.
    Started s([](test::TempTree& tree) {
        tree.file("program/Yoriyori.hlp", kHelpPage);
        tree.folder("site");
    });
    const HelpFileSetting installed(s.tree.path("program/Yoriyori.hlp"));
    QtDesktop desktop(QStringLiteral("ヨリヨリヨーリー"));
    s.desktop.carriesOutOpen = &desktop;
    s.open(s.tree.path("program"));
    s.open(s.tree.path("site"));
    s.action("Contents1")->trigger();

    QCOMPARE(s.desktop.opened.size(), size_t(1));
    QCOMPARE(s.desktop.opened.front().first, s.tree.path("program/Yoriyori.hlp"));
    QVERIFY(s.desktop.messages.empty());
    const QList<HelpViewer*> viewers = helpViewers();
    QCOMPARE(viewers.size(), 1);
    QCOMPARE(viewers.front()->windowTitle(), QStringLiteral("ヨリヨリヨーリーの使い方"));
    qDeleteAll(viewers);
}

void ShellCommandsTest::helpWithNoFileAnywhereSaysSoAndAsksNothing()
{
    Started s([](test::TempTree& tree) {
        tree.folder("program");
        tree.file("site/yoriyori.hlp.txt");
        tree.folder("site/yoriyori.hlp");
    });
    const HelpFileSetting installed(s.tree.path("program/Yoriyori.hlp"));
    s.action("Contents1")->trigger();
    s.open(s.tree.path("site"));
    s.action("Contents1")->trigger();
    QCOMPARE(s.desktop.messages, (std::vector<std::string> {kOpenFailed, kOpenFailed}));
    QVERIFY(s.desktop.opened.empty());
    QVERIFY(helpViewers().empty());
}

void ShellCommandsTest::theInstalledHelpFileIsWhereTheInstallationPutsIt()
{
#ifdef _WIN32
    QCOMPARE(installedHelpFile(QStringLiteral("C:/yoriyori")), QStringLiteral("C:\\yoriyori\\Yoriyori.hlp"));
    QCOMPARE(installedHelpFile(QStringLiteral("D:/ツール/ソフト")), QStringLiteral("D:\\ツール\\ソフト\\Yoriyori.hlp"));
#else
    QCOMPARE(installedHelpFile(QStringLiteral("/usr/bin")), QStringLiteral("/usr/share/yoriyori/Yoriyori.hlp"));
    QCOMPARE(installedHelpFile(QStringLiteral("/home/u/build/install/bin")),
             QStringLiteral("/home/u/build/install/share/yoriyori/Yoriyori.hlp"));
#endif
}

void ShellCommandsTest::f1InAnOpenMenuShowsTheHelpFileSetting()
{
    Started s;
    s.form->show();
    QTest::keyClick(s.form.get(), Qt::Key_F1);
    QVERIFY(s.desktop.helpShown.empty());

    auto* menu = s.get<QMenu>("Help1");
    menu->popup(QPoint(0, 0));
    QTest::keyClick(menu, Qt::Key_F1);
    menu->close();
    QCOMPARE(s.desktop.helpShown, std::vector<std::string> {"/usr/share/yoriyori/Yoriyori.hlp"});
    QVERIFY(s.desktop.opened.empty());
}

void ShellCommandsTest::helpFileOpensInTheHelpViewer()
{
    test::TempTree tree;
    tree.file("guide.HLP", "<html><head><title>使い方</title></head><body><a href=\"#x\">x</a></body></html>");
    QtDesktop desktop(QStringLiteral("ヨリヨリヨーリー"));
    QVERIFY(desktop.open(tree.path("guide.HLP")));

    QCOMPARE(helpViewers().size(), 1);
    QPointer<HelpViewer> viewer = helpViewers().front();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("使い方"));
    QTest::keyClick(viewer.data(), Qt::Key_Escape);
    QTRY_VERIFY(viewer.isNull());
}

#ifndef _WIN32

void ShellCommandsTest::desktopSendsHelpFilesToTheViewerAndTheRestToTheOpener()
{
    test::TempTree tree;
    tree.file("help.hlp");
    tree.file("HELP2.HLP");
    tree.file("list.html");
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
    for (const auto& c : cases) {
        const std::size_t startsBefore = opener.starts().size();
        QCOMPARE(desktop.open(c.name), c.opened);
        const QList<HelpViewer*> viewers = helpViewers();
        QCOMPARE(viewers.size(), c.inTheViewer ? 1 : 0);
        qDeleteAll(viewers);
        QCOMPARE(opener.starts().size(), startsBefore + (c.byTheOpener ? 1 : 0));
    }
}

void ShellCommandsTest::showListReportsWhatTheOpenerAnswered_data()
{
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<bool>("failed");
    QTest::newRow("opened") << 0 << false;
    QTest::newRow("no tool found") << 3 << true;
    QTest::newRow("the action failed") << 4 << true;
    QTest::newRow("no opener on the PATH") << test::StandInOpener::kAbsent << true;
}

void ShellCommandsTest::showListReportsWhatTheOpenerAnswered()
{
    QFETCH(int, exitStatus);
    QFETCH(bool, failed);
    Started s([](test::TempTree& tree) { tree.file("list.html"); });
    QtDesktop desktop(QStringLiteral("ヨリヨリヨーリー"));
    s.desktop.carriesOutOpen = &desktop;
    test::StandInOpener opener(exitStatus);

    s.button("bbtBrows")->click();
    QCOMPARE(s.desktop.messages, failed ? std::vector<std::string> {kOpenFailed} : std::vector<std::string> {});
    if (exitStatus != test::StandInOpener::kAbsent)
        QCOMPARE(opener.arguments(), std::vector<std::string> {s.tree.path("list.html")});
    QVERIFY(s.showListEnabled());
}

void ShellCommandsTest::windowAnswersWhileTheOpenerIsAwaited()
{
    Started s([](test::TempTree& tree) { tree.file("list.html"); });
    QtDesktop desktop(QStringLiteral("ヨリヨリヨーリー"));
    s.desktop.carriesOutOpen = &desktop;
    test::StandInOpener opener(test::StandInOpener::kStays);
    s.form->show();

    bool answered = false;
    QTimer::singleShot(100, s.form.get(), [&] {
        s.box("cbTitle")->click();
        s.button("bbtBrows")->click();
        answered = true;
    });
    s.button("bbtBrows")->click();

    QVERIFY(answered);
    QVERIFY(s.box("cbTitle")->isChecked());
    QCOMPARE(s.desktop.opened.size(), size_t(2));
    QCOMPARE(opener.starts().size(), size_t(1));
    QVERIFY(s.desktop.messages.empty());
}

#endif

std::unique_ptr<QObject> makeShellCommandsTest() { return std::make_unique<ShellCommandsTest>(); }

#include "ShellCommandsTest.moc"
