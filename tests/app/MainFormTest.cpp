#include "CharsetConversion.h"
#include "DirectoryPath.h"
#include "FileAccess.h"
#include "Lines.h"
#include "NameListModel.h"
#include "StartedForm.h"
#include "TestSystem.h"
#include "ToolMessages.h"
#include "YoriyoriApplication.h"

#include <QAbstractItemModelTester>
#include <QFontInfo>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTimer>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using namespace yoriyori;
using test::linesOf;
using test::Started;

class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void startState_data();
    void startState();
    void emptyNameOnlyShowsTheMessage();
    void aBlankNameRuns();
    void runWritesThePageIntoTheStartFolder();
    void waitCursorShowsOverTheFormAloneDuringARun_data();
    void waitCursorShowsOverTheFormAloneDuringARun();
    void failedSaveLeavesShowListDisabled();
    void eachUnreadableTitleCostsOneMessage();
    void kindTickedDuringARunChangesOnlyLaterFolders();
    void secondRunClearsTheFirst();
    void theFileListShowsItsHeldNamesABatchAtATime();
    void folderNamedSoIsListedShownAndLinked();
    void nameInTheLocalesCharsetIsShownAsItsText();
    void exitDuringARunSavesThePageThenEnds();
    void windowPaintsWhileThePageIsWrittenAndHandlesInputAfterwards();
    void eachPaintOfTheFileListShowsTheNamesWrittenSoFar();
    void listRowsHaveTheDesignedItemHeightsScaledWithTheFont_data();
    void listRowsHaveTheDesignedItemHeightsScaledWithTheFont();
    void chosenFolderGetsOneTrailingSeparator();
    void escapedExceptionIsShownAndTheProgramGoesOn();
    void aFolderTheSystemWasTooShortOfResourcesToReadIsToldAtTheEnd();
    void whileTheWriterWaitsForAWorkersTitleTheWindowKeepsPainting();
};

void MainFormTest::startState_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("a file list.html") << 1 << true;
    QTest::newRow("a folder list.html") << 2 << false;
    QTest::newRow("nothing") << 0 << false;
}

void MainFormTest::startState()
{
    QFETCH(int, entry);
    QFETCH(bool, enabled);
    Started s([&](test::TempTree& tree) {
        if (entry == 1) tree.file("list.html", "page");
        if (entry == 2) tree.folder("list.html");
    });
    QCOMPARE(s.showListEnabled(), enabled);
    QVERIFY(s.generateEnabled());
    QCOMPARE(s.status(), QStringLiteral("ディレクトリを選んでね。"));
    QCOMPARE(s.form->outDir(), s.tree.root());
    // The folder list shows the start folder, listed through the window's own lister.
    QCOMPARE(directoryPath(CodePage::utf8(), nativePathStyle(), s.dirList()->Directory()), s.tree.root());
    QCOMPARE(s.lister->asked, std::vector<std::string> {s.tree.root()});
    QCOMPARE(s.edFile()->text(), QStringLiteral("list.html"));
    QVERIFY(s.box("cbHTML")->isChecked());
    for (const char* name : {"cbJPG", "cbGIF", "cbMID", "cbTXT", "cbTitle"}) QVERIFY(!s.box(name)->isChecked());
    QCOMPARE(s.form->fileList().Count(), 0);
    QCOMPARE(s.form->htmlList().lineCount(), 0u);

    // Hovering a menu item leaves the status text alone.
    QStatusTipEvent tip(QString {});
    QCoreApplication::sendEvent(s.form.get(), &tip);
    QCOMPARE(s.status(), QStringLiteral("ディレクトリを選んでね。"));
}

void MainFormTest::emptyNameOnlyShowsTheMessage()
{
    Started s([](test::TempTree& tree) { tree.file("list.html", "page"); });
    s.lister->asked.clear();
    s.edFile()->clear();
    s.generate();
    QCOMPARE(s.desktop.messages, std::vector<std::string> {"「出力ファイルの名前」が記入されていません。"});
    QCOMPARE(s.status(), QStringLiteral("ディレクトリを選んでね。"));
    QVERIFY(s.showListEnabled());
    QVERIFY(s.generateEnabled());
    QCOMPARE(s.desktop.beeps, 0);
    QVERIFY(s.lister->asked.empty());
    QCOMPARE(s.tree.read("list.html"), std::string("page"));
}

void MainFormTest::aBlankNameRuns()
{
    Started s;
    s.edFile()->setText(QStringLiteral(" "));
    s.generate();
    QCOMPARE(s.desktop.beeps, 1);
    if (test::namesKeepTrailingBlanks()) {
        QVERIFY(s.desktop.messages.empty());
        QVERIFY(s.tree.read(" ").find("</body></html>") != std::string::npos);
        QVERIFY(s.showListEnabled());
    } else {
        // Without the blanks at its end the name is the folder itself, which cannot be
        // saved over.
        QCOMPARE(s.desktop.messages, std::vector<std::string> {"ファイルのセーブができませんでした。"});
        QVERIFY(!s.showListEnabled());
    }
}

void MainFormTest::runWritesThePageIntoTheStartFolder()
{
    Started s([](test::TempTree& tree) {
        tree.file("site/index.html", "<title>Top</title>");
        tree.file("site/b/photo.jpg");
        tree.file("site/b/about.HTM");
    });
    s.open(s.tree.path("site"));
    bool sawRunningState = false;
    s.desktop.onPump = [&] {
        sawRunningState = !s.generateEnabled() && !s.showListEnabled() && s.form->cursor().shape() == Qt::WaitCursor &&
                          s.status() == QStringLiteral("がんばって働いています。まっててね。");
    };
    s.box("cbTitle")->setChecked(true);
    s.generate();

    QVERIFY(sawRunningState);
    const std::string page = s.tree.read("list.html");
    QVERIFY(page.find(">Top / index.html</a>") != std::string::npos);
    QVERIFY(page.find("\r\n" + s.tree.path("site/b") + "\r\n<ul>\r\n") != std::string::npos);
    QCOMPARE(s.listedNames(), QStringList({"index.html", "about.HTM"}));
    QCOMPARE(s.status(), QString());
    QCOMPARE(s.desktop.beeps, 1);
    QVERIFY(s.showListEnabled());
    QVERIFY(s.generateEnabled());
    QCOMPARE(s.form->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(s.desktop.messages.empty());
    QCOMPARE(s.form->htmlList().lineCount(), 4u + 3 * 2 + 1 + 1 + 2 + 1 + 1);
}

void MainFormTest::waitCursorShowsOverTheFormAloneDuringARun_data()
{
    // The widget under the mouse: the form itself (""), or a component, whose cursor over
    // its items is its viewport's.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("viewport");
    QTest::addColumn<int>("duringRun");
    QTest::addColumn<int>("afterRun");
    QTest::newRow("the form") << QString() << false << int(Qt::WaitCursor) << int(Qt::ArrowCursor);
    QTest::newRow("bbtStrat") << "bbtStrat" << false << int(Qt::ArrowCursor) << int(Qt::ArrowCursor);
    QTest::newRow("bbtBrows") << "bbtBrows" << false << int(Qt::ArrowCursor) << int(Qt::ArrowCursor);
    QTest::newRow("cbHTML") << "cbHTML" << false << int(Qt::ArrowCursor) << int(Qt::ArrowCursor);
    QTest::newRow("lbxFile") << "lbxFile" << true << int(Qt::ArrowCursor) << int(Qt::ArrowCursor);
    QTest::newRow("DirectoryListBox1") << "DirectoryListBox1" << true << int(Qt::ArrowCursor) << int(Qt::ArrowCursor);
    QTest::newRow("DriveComboBox1") << "DriveComboBox1" << false << int(Qt::ArrowCursor) << int(Qt::ArrowCursor);
    QTest::newRow("edFile") << "edFile" << false << int(Qt::IBeamCursor) << int(Qt::IBeamCursor);
    QTest::newRow("StatusBar1") << "StatusBar1" << false << int(Qt::ArrowCursor) << int(Qt::ArrowCursor);
    QTest::newRow("MainMenu1") << "MainMenu1" << false << int(Qt::ArrowCursor) << int(Qt::ArrowCursor);
}

void MainFormTest::waitCursorShowsOverTheFormAloneDuringARun()
{
    QFETCH(QString, widget);
    QFETCH(bool, viewport);
    QFETCH(int, duringRun);
    QFETCH(int, afterRun);
    Started s([](test::TempTree& tree) { tree.file("site/a.htm"); });
    s.open(s.tree.path("site"));
    QWidget* shown = s.form.get();
    if (!widget.isEmpty()) shown = s.get<QWidget>(widget.toLatin1().constData());
    if (viewport) shown = static_cast<QAbstractScrollArea*>(shown)->viewport();
    std::vector<int> shapes;
    s.desktop.onPump = [&] { shapes.push_back(shown->cursor().shape()); };
    s.generate();
    QVERIFY(!shapes.empty());
    QCOMPARE(shapes, std::vector<int>(shapes.size(), duringRun));
    QCOMPARE(int(shown->cursor().shape()), afterRun);
}

void MainFormTest::failedSaveLeavesShowListDisabled()
{
    Started s([](test::TempTree& tree) { tree.file("list.html", "page"); });
    QVERIFY(s.showListEnabled());
    s.edFile()->setText(QStringLiteral("missing/list.html"));
    s.generate();
    QCOMPARE(s.desktop.messages, std::vector<std::string> {"ファイルのセーブができませんでした。"});
    QVERIFY(!s.showListEnabled());
    QVERIFY(s.generateEnabled());
    QCOMPARE(s.status(), QString());
    QCOMPARE(s.desktop.beeps, 1);
    QCOMPARE(s.form->cursor().shape(), Qt::ArrowCursor);
}

void MainFormTest::eachUnreadableTitleCostsOneMessage()
{
    Started s([](test::TempTree& tree) {
        tree.file("site/a.htm", "<title>A</title>");
        tree.folder("site/b.htm");
        tree.folder("site/c.htm");
    });
    s.open(s.tree.path("site"));
    s.box("cbTitle")->setChecked(true);
    s.generate();
    QCOMPARE(s.desktop.messages, std::vector<std::string>(2, "ファイルを開くことができませんでした。"));
    const std::string page = s.tree.read("list.html");
    QVERIFY(page.find(">A / a.htm</a>") != std::string::npos);
    QVERIFY(page.find(s.inPage(">なし / c.htm</a>")) != std::string::npos);
    QCOMPARE(s.listedNames(), QStringList({"a.htm", "b.htm", "c.htm"}));
    QVERIFY(s.showListEnabled());
    QCOMPARE(s.desktop.beeps, 1);
}

void MainFormTest::kindTickedDuringARunChangesOnlyLaterFolders()
{
    Started s([](test::TempTree& tree) {
        tree.file("site/a.htm");
        tree.file("site/first.jpg");
        tree.file("site/sub/later.jpg");
    });
    s.open(s.tree.path("site"));
    // The first pump comes after site's own files were chosen.
    s.desktop.onPump = [&] { s.box("cbJPG")->setChecked(true); };
    s.generate();
    QCOMPARE(linesOf(s.form->fileList()), (std::vector<std::string> {"<hr>", s.tree.path("site/a.htm"), "<hr>",
                                                                     s.tree.path("site/sub/later.jpg"), "<hr>"}));
}

void MainFormTest::secondRunClearsTheFirst()
{
    Started s([](test::TempTree& tree) {
        tree.file("one/a.htm");
        tree.file("two/b.htm");
    });
    s.open(s.tree.path("one"));
    s.generate();
    s.open(s.tree.path("two"));
    s.generate();
    QCOMPARE(s.listedNames(), QStringList({"b.htm"}));
    QCOMPARE(linesOf(s.form->fileList()), (std::vector<std::string> {"<hr>", s.tree.path("two/b.htm"), "<hr>"}));
}

void MainFormTest::theFileListShowsItsHeldNamesABatchAtATime()
{
    // The names come as code-page bytes and are text only when the list asks for a row.
    const CodePage& cp = CodePage::cp932();
    NameListModel names(cp);
    const QAbstractItemModelTester tester(&names, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&names, &QAbstractItemModel::rowsInserted);
    const auto shown = [&names] {
        QStringList rows;
        for (int row = 0; row < names.rowCount(); ++row) rows << names.data(names.index(row, 0)).toString();
        return rows;
    };
    names.add("a.htm");
    names.add(encodeText(cp, "ソ表.htm"));
    QCOMPARE(names.rowCount(), 0);
    names.showAdded();
    names.add("b.htm");
    names.showAdded();
    names.showAdded();
    QCOMPARE(shown(), QStringList({"a.htm", QStringLiteral("ソ表.htm"), "b.htm"}));
    QVERIFY(!names.index(names.rowCount(), 0).isValid());
    // One insertion a batch, of the rows it adds.
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(inserted[0].mid(1), QVariantList({0, 1}));
    QCOMPARE(inserted[1].mid(1), QVariantList({2, 2}));

    names.clear();
    QCOMPARE(names.rowCount(), 0);
    names.add("c.htm");
    names.showAdded();
    QCOMPARE(shown(), QStringList({"c.htm"}));
}

void MainFormTest::folderNamedSoIsListedShownAndLinked()
{
    // In CP932 the trail byte of ソ and of 表 is 0x5C, the byte of "\\".
    Started s;
    const std::string so = s.inPage("ソ"), table = s.inPage("表");
    s.tree.file("site/" + so + "/a.htm");
    s.tree.file("site/" + so + "/" + table + "/b.htm");
    s.open(s.tree.path("site/" + so));
    // The folder list ends its chain in ソ, open, with 表 below it.
    const int open = s.dirList()->currentRow();
    QCOMPARE(s.dirList()->item(open)->text(), QStringLiteral("ソ"));
    QCOMPARE(s.dirList()->count(), open + 2);
    QCOMPARE(s.dirList()->item(open + 1)->text(), QStringLiteral("表"));

    s.open(s.tree.path("site"));
    s.generate();
    const std::string page = s.tree.read("list.html");
    for (const std::string& folder : {s.tree.path("site/" + so), s.tree.path("site/" + so + "/" + table)})
        QVERIFY2(page.find("\r\n" + folder + "\r\n<ul>\r\n") != std::string::npos, folder.c_str());
    QVERIFY(page.find(">a.htm</a>") != std::string::npos);
    QVERIFY(page.find(">b.htm</a>") != std::string::npos);
    QCOMPARE(s.listedNames(), QStringList({"a.htm", "b.htm"}));
    QCOMPARE(linesOf(s.form->fileList()),
             (std::vector<std::string> {"<hr>", s.tree.path("site/" + so + "/a.htm"), "<hr>",
                                        s.tree.path("site/" + so + "/" + table + "/b.htm"), "<hr>"}));
    QVERIFY(s.desktop.messages.empty());
}

void MainFormTest::nameInTheLocalesCharsetIsShownAsItsText()
{
    // Shift_JIS bytes: on POSIX a name unpacked from a Windows archive, on Windows a
    // name of the system's own code page.
    Started s({}, [](EngineEnvironment& env) { env.legacyCharset = Charset::ShiftJis; });
    const std::string photos = encodeText(CodePage::cp932(), "写真");
    s.tree.file("site/" + photos + "/" + encodeText(CodePage::cp932(), "ソ表") + ".htm");
    s.open(s.tree.path("site"));
    const int open = s.dirList()->currentRow();
    QCOMPARE(s.dirList()->item(open + 1)->text(), QStringLiteral("写真"));
    // The folder's item keeps its bytes, so it still opens.
    s.dirList()->setCurrentRow(open + 1);
    QTest::keyClick(s.dirList(), Qt::Key_Return);
    QCOMPARE(currentFolder(), s.tree.path("site/" + photos));
    s.generate();
    QCOMPARE(s.listedNames(), QStringList({QStringLiteral("ソ表.htm")}));
}

void MainFormTest::exitDuringARunSavesThePageThenEnds()
{
    Started s([](test::TempTree& tree) { tree.file("site/a.htm"); });
    s.open(s.tree.path("site"));
    s.form->show();
    bool exited = false;
    s.desktop.onPump = [&] {
        if (!exited) s.action("Exit1")->trigger();
        exited = true;
    };
    QTimer::singleShot(0, [&] { s.generate(); });
    // A guard that goes with the window: fired after the test, outside any event loop,
    // it would end every later modal loop at once.
    QTimer::singleShot(10000, s.form.get(), [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(exited);
    QVERIFY(s.tree.read("list.html").find(">a.htm</a>") != std::string::npos);
    QCOMPARE(s.desktop.beeps, 1);
    QVERIFY(!s.form->isVisible());
}

namespace {

// Counts the paint events of a widget and remembers the status text at the last one.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QStatusBar* bar) : bar_(bar) { bar->installEventFilter(this); }
    int paints = 0;
    QString paintedStatus;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            paintedStatus = bar_->currentMessage();
        }
        return false;
    }

private:
    QStatusBar* bar_;
};

// A click as the window system delivers it: queued, for the event loop to dispatch.
void queueSystemClick(QWidget* widget)
{
    QWindow* window = widget->window()->windowHandle();
    const QPointF local = QPointF(widget->mapTo(widget->window(), widget->rect().center()));
    const QPointF global = QPointF(widget->mapToGlobal(widget->rect().center()));
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

// A window over a site of pages p0.htm, p1.htm, ... that each have a title, set to list
// them with their titles, and shown. The titles are read on the window's thread, each
// after a pause, as from a slow disk; the hooks run at each read, before and after its pause.
struct SlowTitlesWindow : Started {
    SlowTitlesWindow(int pages, std::chrono::milliseconds pause, const std::function<void()>& beforePause,
                     const std::function<void()>& afterPause)
        : Started(
              [pages](test::TempTree& files) {
                  for (int i = 0; i < pages; ++i) files.file("site/p" + std::to_string(i) + ".htm", "<title>t</title>");
              },
              [=](EngineEnvironment& env) {
                  env.readAheadWorkers = 0;
                  env.readFile = [=, read = env.readFile](const std::string& path, const EnoughRead& enough) {
                      if (beforePause) beforePause();
                      std::this_thread::sleep_for(pause);
                      if (afterPause) afterPause();
                      return read(path, enough);
                  };
              })
    {
        open(tree.path("site"));
        box("cbTitle")->setChecked(true);
        form->show();
    }
};

} // namespace

void MainFormTest::windowPaintsWhileThePageIsWrittenAndHandlesInputAfterwards()
{
    constexpr int kPages = 8;
    std::vector<bool> midTickedAtRead;
    std::function<void()> duringRead;
    // Every title costs 30 ms, read on the window's thread, so that the first read clicks
    // while the page is written.
    SlowTitlesWindow s(kPages, std::chrono::milliseconds(30),
                       [&] {
                           if (duringRead) duringRead();
                       },
                       {});
    QVERIFY(QTest::qWaitForWindowExposed(s.form.get()));
    QCheckBox* mid = s.box("cbMID");
    PaintWatcher watcher(s.get<QStatusBar>("StatusBar1"));
    duringRead = [&] {
        if (midTickedAtRead.empty()) {
            queueSystemClick(mid);
            watcher.paints = 0;
        }
        midTickedAtRead.push_back(mid->isChecked());
    };

    s.generate();
    QCOMPARE(midTickedAtRead, std::vector<bool>(kPages, false));
    QVERIFY(watcher.paints > 0);
    QCOMPARE(watcher.paintedStatus, QStringLiteral("まだまだ働いています。まっててね。"));
    QVERIFY(!mid->isChecked());

    // The click made during the run is handled once the window is back in its loop.
    QTRY_VERIFY(mid->isChecked());
}

void MainFormTest::eachPaintOfTheFileListShowsTheNamesWrittenSoFar()
{
    constexpr int kPages = 6;
    int titlesRead = 0;
    // Titles read on the window's thread, each slower than the pump's longest pause
    // (100 ms), so that every link is followed by a dispatch that paints, however slow the
    // dispatches of a loaded machine make the pauses grow.
    SlowTitlesWindow s(kPages, std::chrono::milliseconds(110), {}, [&] { ++titlesRead; });
    QVERIFY(QTest::qWaitForWindowExposed(s.form.get()));

    // The rows the list shows at each of its paints, and the links written by then: the
    // writer lists a name as soon as it has read that file's title.
    struct Painted {
        int rows;
        int written;
    };
    std::vector<Painted> painted;
    struct ListPaints : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) onPaint();
            return false;
        }
    } paints;
    paints.onPaint = [&] { painted.push_back({s.lbxFile()->model()->rowCount(), titlesRead}); };
    s.lbxFile()->viewport()->installEventFilter(&paints);

    s.generate();
    s.lbxFile()->viewport()->removeEventFilter(&paints);
    QVERIFY(std::count_if(painted.begin(), painted.end(), [](const Painted& p) { return p.written > 0; }) >=
            kPages / 2);
    for (const Painted& p : painted) QCOMPARE(p.rows, p.written);
    QCOMPARE(s.listedNames(), QStringList({"p0.htm", "p1.htm", "p2.htm", "p3.htm", "p4.htm", "p5.htm"}));
}

void MainFormTest::listRowsHaveTheDesignedItemHeightsScaledWithTheFont_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<int>("fileRow");
    QTest::addColumn<int>("folderRow");
    // 0: the window's own font, the designed face 12 pixels high.
    QTest::newRow("designed font") << 0 << 12 << 16;
    QTest::newRow("font of 18 pixels") << 18 << 18 << 24;
    QTest::newRow("font of 24 pixels") << 24 << 24 << 32;
}

void MainFormTest::listRowsHaveTheDesignedItemHeightsScaledWithTheFont()
{
    QFETCH(int, fontPixels);
    QFETCH(int, fileRow);
    QFETCH(int, folderRow);
    Started s([](test::TempTree& tree) {
        tree.file("site/a.htm");
        tree.file("site/b.htm");
        tree.file("site/sub/c.htm");
        tree.folder("site/sub/deeper");
    });
    if (fontPixels > 0) {
        QFont font = s.form->font();
        font.setPixelSize(fontPixels);
        s.form->setFont(font);
    } else {
        QCOMPARE(QFontInfo(s.lbxFile()->font()).pixelSize(), 12);
    }
    s.open(s.tree.path("site/sub"));
    s.open(s.tree.path("site"));
    s.generate();
    QCOMPARE(s.listedNames().size(), 3);

    // Each row as high as designed, and the next one right below it.
    const QAbstractItemModel* names = s.lbxFile()->model();
    for (int row = 0; row < names->rowCount(); ++row) {
        const QRect rect = s.lbxFile()->visualRect(names->index(row, 0));
        QCOMPARE(rect.height(), fileRow);
        QCOMPARE(rect.top(), s.lbxFile()->visualRect(names->index(0, 0)).top() + row * fileRow);
    }
    DirectoryListBox* folders = s.dirList();
    QVERIFY(folders->count() >= 3);
    for (int row = 0; row < folders->count(); ++row) {
        const QRect rect = folders->visualItemRect(folders->item(row));
        QCOMPARE(rect.height(), folderRow);
        QCOMPARE(rect.top(), folders->visualItemRect(folders->item(0)).top() + row * folderRow);
    }
}

void MainFormTest::chosenFolderGetsOneTrailingSeparator()
{
    Started s([](test::TempTree& tree) { tree.folder("a"); });
    s.lister->listNothing = true;
    s.lister->asked.clear();
    // "/", or the drive's root "C:\\", already ends in its separator.
    const std::string separator(1, separatorOf(nativePathStyle()));
    const std::string root = s.tree.root().substr(0, s.tree.root().find(separator) + 1);
    s.open(root);
    s.generate();
    s.open(s.tree.path("a"));
    s.generate();
    // Each folder is listed by the folder list as it opens, then by the run.
    QCOMPARE(s.lister->asked, (std::vector<std::string> {root, root, s.tree.path("a/"), s.tree.path("a/")}));
}

void MainFormTest::aFolderTheSystemWasTooShortOfResourcesToReadIsToldAtTheEnd()
{
    Started s([](test::TempTree& tree) {
        tree.file("site/a.htm");
        tree.file("site/short/b.htm");
    });
    s.open(s.tree.path("site"));
    s.lister->shortOfResources = s.tree.path("site/short/");
    s.generate();
    QCOMPARE(s.desktop.messages, std::vector<std::string> {message::kPageIncomplete.japanese});
    QCOMPARE(s.listedNames(), QStringList({"a.htm"}));
    QVERIFY(s.showListEnabled());
    QCOMPARE(s.desktop.beeps, 1);
}

void MainFormTest::whileTheWriterWaitsForAWorkersTitleTheWindowKeepsPainting()
{
    // A title read on a worker is held until the window has been let paint at a moment
    // when no link was added since it last did, which only a wait gives; the writer's own
    // first read waits until a worker has begun one, so that the writer waits for it.
    std::mutex mutex;
    std::condition_variable changed;
    int workerReads = 0;
    int waitingDispatches = 0;
    int unanswered = 0;
    const std::thread::id windowThread = std::this_thread::get_id();
    bool firstOwnRead = true;
    Started s(
        [](test::TempTree& tree) {
            tree.file("site/a/a.htm", "<title>A</title>");
            tree.file("site/b/b.htm", "<title>B</title>");
        },
        [&](EngineEnvironment& env) {
            env.readAheadWorkers = 2;
            env.readFile = [&, read = env.readFile](const std::string& path, const EnoughRead& enough) {
                std::unique_lock lock(mutex);
                if (std::this_thread::get_id() == windowThread) {
                    if (std::exchange(firstOwnRead, false))
                        changed.wait_for(lock, std::chrono::seconds(2), [&] { return workerReads > 0; });
                } else {
                    ++workerReads;
                    changed.notify_all();
                    const int before = waitingDispatches;
                    if (!changed.wait_for(lock, std::chrono::seconds(2), [&] { return waitingDispatches > before; }))
                        ++unanswered;
                }
                lock.unlock();
                return read(path, enough);
            };
        });
    int rowsAtLastDispatch = -1;
    s.desktop.onPumpWithoutInput = [&] {
        const int rows = static_cast<int>(s.listedNames().size());
        if (rows == rowsAtLastDispatch) {
            const std::lock_guard lock(mutex);
            ++waitingDispatches;
            changed.notify_all();
        }
        rowsAtLastDispatch = rows;
    };
    s.open(s.tree.path("site"));
    s.box("cbTitle")->setChecked(true);
    s.generate();
    QVERIFY(workerReads > 0);
    QCOMPARE(unanswered, 0);
    const std::string page = s.tree.read("list.html");
    QVERIFY(page.find(">A / a.htm</a>") != std::string::npos);
    QVERIFY(page.find(">B / b.htm</a>") != std::string::npos);
}

void MainFormTest::escapedExceptionIsShownAndTheProgramGoesOn()
{
    Started s([](test::TempTree& tree) { tree.file("a.htm"); });
    s.form->show();
    test::RecordingDesktop display;
    auto* app = static_cast<YoriyoriApplication*>(QCoreApplication::instance());
    app->setDesktop(&display);
    // Memory runs out in the middle of a run started from the menu, through the event loop.
    s.lister->outOfMemory = true;
    QTimer::singleShot(0, [&] { s.action("G2")->trigger(); });
    QTimer::singleShot(50, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    app->setDesktop(nullptr);
    QCOMPARE(display.exceptions, std::vector<std::string> {message::kOutOfMemory.japanese});
    QVERIFY(s.generateEnabled());
    QVERIFY(!s.showListEnabled());
    QCOMPARE(s.form->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(s.status(), QString());

    // The window goes on working.
    s.lister->outOfMemory = false;
    s.generate();
    QVERIFY(s.tree.read("list.html").find(">a.htm</a>") != std::string::npos);
    QVERIFY(s.showListEnabled());
}

std::unique_ptr<QObject> makeMainFormTest() { return std::make_unique<MainFormTest>(); }

#include "MainFormTest.moc"
