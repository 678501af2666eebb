/*
 * Drives the window's Show list and help commands and checks which names are requested from the
 * desktop and which messages come back. Started prepares a folder tree, makes it the current
 * folder and creates the window on a RecordingDesktop, whose vectors the tests then read. Where a
 * request must really be carried out, a QtDesktop is set as carriesOutOpen and receives it after
 * it has been recorded. Viewers opened along the way are removed within their test, because
 * helpViewers looks at all top-level widgets of the application.
 */
#include "HelpViewer.h"
#include "QtDesktop.h"
#include "ShellRequests.h"
#include "StartedForm.h"
#include "YoriyoriApplication.h"

#include <QFile>
#include <QMenu>
#include <QPointer>
#include <memory>

using namespace yoriyori;
using test::helpViewers;
using test::kOpenFailed;
using test::Started;

namespace {

// Drops the last character unchecked, so it suits tree.root(), which ends in a slash, while the
// recorded current folder has none.
std::string withoutTrailingSlash(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

// Points the application's help-file setting elsewhere for one test.
class HelpFileSetting {
public:
    // The cast gives null unless the running application is a YoriyoriApplication, and saved_
    // dereferences it at once. app_ has to stay declared before saved_, since members are
    // initialised in that order.
    explicit HelpFileSetting(const std::string& path)
        : app_(qobject_cast<YoriyoriApplication*>(qApp)), saved_(app_->HelpFile)
    {
        app_->HelpFile = QFile::decodeName(QByteArray::fromStdString(path));
    }
    ~HelpFileSetting() { app_->HelpFile = saved_; }
    // A copy would write the saved value back a second time, so copying is ruled out.
    HelpFileSetting(const HelpFileSetting&) = delete;
    HelpFileSetting& operator=(const HelpFileSetting&) = delete;

private:
    YoriyoriApplication* app_;
    QString saved_;
};

const char* const kHelpPage = "<html><head><title>ヨリヨリヨーリーの使い方</title></head><body>解説</body></html>";

} // namespace

class ShellCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void showListOpensTheStartFolderPlusTheCurrentName();
    void aFailedRequestShowsTheMessageOnceAndChangesNothing();
    void helpAsksForItsFileInTheCurrentFolder();
    void helpFindsTheInstalledFileOnceTheFolderListMovedAway();
    void helpWithNoFileAnywhereSaysSoAndAsksNothing();
    void f1InAnOpenMenuShowsTheHelpFileSetting();
    void helpFileOpensInTheHelpViewer();
};

void ShellCommandsTest::showListOpensTheStartFolderPlusTheCurrentName()
{
    // The page lists "site" but the window starts in the root above it, so the expected names show
    // which of the two folders is put in front.
    Started s([](test::TempTree& tree) { tree.file("site/a.htm"); });
    s.open(s.tree.path("site"));
    s.generate();
    QVERIFY(s.showListEnabled());

    // Four requests follow: the name left in the field after the run, a typed name, an empty
    // field, and a name with a backslash. Button and menu item alternate, so both routes are
    // covered.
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
    // The empty field asks for the folder itself, trailing slash included, and the backslash in
    // "pages\\list.html" is passed on unconverted.
    QCOMPARE(names, (std::vector<std::string> {out + "list.html", out + "other.html", out, out + "pages\\list.html"}));
    QVERIFY(s.desktop.messages.empty());
}

void ShellCommandsTest::aFailedRequestShowsTheMessageOnceAndChangesNothing()
{
    Started s([](test::TempTree& tree) {
        tree.file("list.html");
        tree.file("yoriyori.hlp");
    });
    // Both files exist, so the refusal comes from the desktop's answer alone.
    s.desktop.openSucceeds = false;
    s.button("bbtBrows")->click();
    QCOMPARE(s.desktop.messages, std::vector<std::string> {kOpenFailed});
    QCOMPARE(s.desktop.opened.size(), size_t(1));
    // After the failure both commands stay enabled and the status line still holds its prompt.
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
    // An installed file is present too, so the test shows that the one in the current folder is
    // preferred.
    const HelpFileSetting installed(s.tree.path("program/Yoriyori.hlp"));
    s.action("Contents1")->trigger();
    s.open(s.tree.path("docs"));
    s.action("Contents1")->trigger();
    using Request = std::pair<std::string, std::string>;
    // Both requests carry the same bare name; only the folder recorded with each tells the two
    // files apart.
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
    // With no help file in "site", the request names the installed file by its full path instead
    // of the bare name.
    QCOMPARE(s.desktop.opened.front().first, s.tree.path("program/Yoriyori.hlp"));
    QVERIFY(s.desktop.messages.empty());
    const QList<HelpViewer*> viewers = helpViewers();
    QCOMPARE(viewers.size(), 1);
    QCOMPARE(viewers.front()->windowTitle(), QStringLiteral("ヨリヨリヨーリーの使い方"));
    // Left open, these viewers would be counted by the next test that calls helpViewers.
    qDeleteAll(viewers);
}

void ShellCommandsTest::helpWithNoFileAnywhereSaysSoAndAsksNothing()
{
    // Neither a longer name that merely begins with the help file's name nor a folder of exactly
    // that name may pass for the help file.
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
    // Nothing was requested, so both messages come from the window's own search and not from a
    // refused open.
    QVERIFY(s.desktop.opened.empty());
    QVERIFY(helpViewers().empty());
}

void ShellCommandsTest::f1InAnOpenMenuShowsTheHelpFileSetting()
{
    Started s;
    s.form->show();
    // Without an open menu F1 must do nothing; the same key sent to the popup below goes to
    // showHelp, not to open.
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
    // QPointer turns null when the viewer is destroyed, so the last check demands deletion, not
    // just hiding. QTRY_VERIFY keeps the event loop running meanwhile, which lets a deferred
    // deletion happen.
    QPointer<HelpViewer> viewer = helpViewers().front();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("使い方"));
    QTest::keyClick(viewer.data(), Qt::Key_Escape);
    QTRY_VERIFY(viewer.isNull());
}

std::unique_ptr<QObject> makeShellCommandsTest() { return std::make_unique<ShellCommandsTest>(); }

#include "ShellCommandsTest.moc"
