#include "HelpViewer.h"
#include "QtDesktop.h"
#include "StartedForm.h"
#include "YoriyoriApplication.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <memory>

using namespace yoriyori;
using test::Started;

namespace {

const std::string kOpenFailed = "実行できませんでした。";

std::string withoutTrailingSlash(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

} // namespace

class ShellCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void showListOpensTheStartFolderPlusTheCurrentName();
    void aFailedRequestShowsTheMessageOnceAndChangesNothing();
    void helpAsksForItsFileInTheCurrentFolder();
    void f1InAnOpenMenuShowsTheHelpFileSetting();
    void desktopOpenFailsForAMissingName();
    void helpFileOpensInTheHelpViewer();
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
    Started s([](test::TempTree& tree) { tree.file("list.html"); });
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
    Started s([](test::TempTree& tree) { tree.folder("docs"); });
    s.action("Contents1")->trigger();
    s.open(s.tree.path("docs"));
    s.action("Contents1")->trigger();
    using Request = std::pair<std::string, std::string>;
    QCOMPARE(s.desktop.opened, (std::vector<Request> {{"yoriyori.hlp", withoutTrailingSlash(s.tree.root())},
                                                      {"yoriyori.hlp", s.tree.path("docs")}}));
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

void ShellCommandsTest::desktopOpenFailsForAMissingName()
{
    test::TempTree tree;
    QtDesktop desktop(QStringLiteral("ヨリヨリヨーリー"));
    QVERIFY(!desktop.open(tree.path("gone.html")));
    QVERIFY(!desktop.open(tree.path("gone.hlp")));
    QVERIFY(!desktop.open(""));
}

void ShellCommandsTest::helpFileOpensInTheHelpViewer()
{
    test::TempTree tree;
    tree.file("guide.HLP", "<html><head><title>使い方</title></head><body><a href=\"#x\">x</a></body></html>");
    QtDesktop desktop(QStringLiteral("ヨリヨリヨーリー"));
    QVERIFY(desktop.open(tree.path("guide.HLP")));

    QPointer<HelpViewer> viewer;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<HelpViewer*>(w)) viewer = v;
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("使い方"));
    QTest::keyClick(viewer.data(), Qt::Key_Escape);
    QTRY_VERIFY(viewer.isNull());
}

std::unique_ptr<QObject> makeShellCommandsTest() { return std::make_unique<ShellCommandsTest>(); }

#include "ShellCommandsTest.moc"
