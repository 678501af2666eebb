/*
 * Checks the texts a newly made window and its dialogs show against a table that holds a Japanese
 * and an English text for each. shownTexts() takes a window through a run and a file that does not
 * open, and collects what it meets under the table's own keys; compareTexts() then looks up each
 * table row there. The other tests cover the shared messages, the choice of help file and the page
 * a run writes. Where a language other than the user's is wanted, a WindowTranslation is made
 * first and must stay alive while the window is made or the run goes on.
 */
#include "HelpFileLocation.h"
#include "HelpViewer.h"
#include "StartedForm.h"
#include "ToolMessages.h"
#include "UserLanguage.h"
#include "VerUt.h"
#include "WindowTranslation.h"
#include "YoriyoriApplication.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>
#include <functional>
#include <memory>
#include <new>
#include <optional>

using namespace yoriyori;
using test::Started;

// The window's texts in the user's language: the Japanese the window was written in under
// a Japanese locale, English elsewhere (CTest runs this suite also under en_US.UTF-8 and
// C). Each text is read where the window shows it.
class WindowLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsInTheUserLanguage();
    void theEnglishTranslationCoversEveryText();
    void theOutputNameMessageQuotesTheLabel();
    void theHelpFileIsTheLanguagesOwn();
    void thePageIsTheSameInEitherLanguage();
};

namespace {

// The field where is both the key into shownTexts() and the text QVERIFY2 prints on failure, which
// is why it is a plain C string.
struct WindowText {
    const char* where;
    QString japanese;
    QString english;
};

// Every text the window and the About dialog show, with the window's own messages.
std::vector<WindowText> windowTexts()
{
    // Rows whose two texts are equal still count: they hold a translation to leaving that text
    // alone. The & before a shortcut letter is part of what text() and title() return, so it is
    // compared too.
    return {
        {"caption", QStringLiteral("ヨリヨリヨーリー"), QStringLiteral("ヨリヨリヨーリー")},
        {"bbtStrat", QStringLiteral("実行"), QStringLiteral("Generate")},
        {"bbtBrows", QStringLiteral("一覧表示"), QStringLiteral("Show list")},
        {"GroupBox1", QStringLiteral("HTML"), QStringLiteral("HTML")},
        {"cbTitle", QStringLiteral("タイトルも表示"), QStringLiteral("Show titles")},
        {"GroupBox2", QStringLiteral("対象のファイル"), QStringLiteral("Files to list")},
        {"cbHTML", QStringLiteral("HTML,HTM,CGI"), QStringLiteral("HTML,HTM,CGI")},
        {"GroupBox3", QStringLiteral("出力ファイルの名前"), QStringLiteral("Output file name")},
        {"edFile", QStringLiteral("list.html"), QStringLiteral("list.html")},
        {"G1", QStringLiteral("ヨーリー(&B)"), QStringLiteral("&File")},
        {"G2", QStringLiteral("実行(&G)"), QStringLiteral("&Generate")},
        {"B1", QStringLiteral("一覧を表示(&B)"), QStringLiteral("&Show list")},
        {"Exit1", QStringLiteral("終了(&Q)"), QStringLiteral("&Quit")},
        {"Help1", QStringLiteral("ﾍﾙﾌﾟ(&H)"), QStringLiteral("&Help")},
        {"Contents1", QStringLiteral("解説(&D)"), QStringLiteral("&Contents")},
        {"About1", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)..."), QStringLiteral("&About...")},
        {"status at the start", QStringLiteral("ディレクトリを選んでね。"), QStringLiteral("Choose a folder.")},
        {"status of the walk", QStringLiteral("がんばって働いています。まっててね。"),
         QStringLiteral("Working hard on it. Hang on!")},
        {"a file not opened", QStringLiteral("実行できませんでした。"),
         QStringLiteral("The command could not be carried out.")},
        {"help file not opened",
         QStringLiteral("ヘルプファイル /nonexistent/yoriyori.hlp を開くことができませんでした。"),
         QStringLiteral("The help file /nonexistent/yoriyori.hlp could not be opened.")},
        {"About caption", QStringLiteral("ヨリヨリヨーリーのバージョン情報"), QStringLiteral("About ヨリヨリヨーリー")},
        {"BitBtn1", QStringLiteral("閉じる(&C)"), QStringLiteral("&Close")},
        {"Label2", QStringLiteral("ファイルへのリンクページ作成ツール"), QStringLiteral("Link page maker for files")},
        {"Label3", QStringLiteral("ヨリヨリヨーリー"), QStringLiteral("ヨリヨリヨーリー")},
        {"Label7", QStringLiteral("バージョン 1.1"), QStringLiteral("Version 1.1")},
        {"Label8", QStringLiteral("ご質問・ご感想は掲示板へお気軽にどうぞ。"),
         QStringLiteral("Questions or comments? Visit our forum.")},
    };
}

// The texts as a window made now shows them, by the names of windowTexts().
std::map<QString, QString> shownTexts()
{
    // A key here must be spelled exactly as in windowTexts(). One that is missing fails the
    // comparison, but an extra one passes unnoticed, since only the table is walked.
    std::map<QString, QString> shown;
    Started s([](test::TempTree& tree) { tree.file("site/a.htm", "<title>A</title>"); });
    shown["caption"] = s.form->windowTitle();
    for (const char* name : {"bbtStrat", "bbtBrows"}) shown[name] = s.button(name)->text();
    for (const char* name : {"cbTitle", "cbHTML"}) shown[name] = s.box(name)->text();
    for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3"}) shown[name] = s.get<QGroupBox>(name)->title();
    shown["edFile"] = s.edFile()->text();
    for (const char* name : {"G1", "Help1"}) shown[name] = s.get<QMenu>(name)->title();
    for (const char* name : {"G2", "B1", "Exit1", "Contents1", "About1"}) shown[name] = s.action(name)->text();
    shown["status at the start"] = s.status();

    // The status text of a run, as its first pump sees it.
    s.open(s.tree.path("site"));
    s.box("cbTitle")->setChecked(true);
    // The first pump's text stays because emplace() does nothing when the key exists; an
    // assignment would leave the last pump's text instead. The lambda holds references to shown
    // and s, which both live to the end of this function.
    s.desktop.onPump = [&] { shown.emplace("status of the walk", s.status()); };
    s.generate();
    s.desktop.openSucceeds = false;
    s.button("bbtBrows")->click();
    // QVERIFY cannot be used in a function that returns a value. With no message, or more than
    // one, the key is left out, and compareTexts() then fails by its name.
    if (s.desktop.messages.size() == 1) shown["a file not opened"] = QString::fromStdString(s.desktop.messages.front());

    // The path is part of the expected message, so it must stay the same as in the table.
    const HelpViewer viewer(QStringLiteral("/nonexistent/yoriyori.hlp"));
    shown["help file not opened"] = viewer.findChild<QTextBrowser*>()->toPlainText();

    // Declared after s, so the dialog is destroyed before the form it was given.
    TVerForm about(s.form.get());
    shown["About caption"] = about.windowTitle();
    shown["BitBtn1"] = about.findChild<QPushButton*>("BitBtn1")->text();
    for (const char* name : {"Label2", "Label3", "Label7", "Label8"})
        shown[name] = about.findChild<QLabel*>(name)->text();
    return shown;
}

// The language only picks the column to expect; it switches nothing. The caller must have the
// matching translation in place, because the window is made inside this call.
void compareTexts(UserLanguage language)
{
    const std::map<QString, QString> shown = shownTexts();
    for (const WindowText& text : windowTexts()) {
        const auto found = shown.find(QString::fromLatin1(text.where));
        // Must come before found is used, since end() cannot be dereferenced. On failure it leaves
        // this function only, and the calling test goes on.
        QVERIFY2(found != shown.end(), text.where);
        QCOMPARE(found->second, language == UserLanguage::Japanese ? text.japanese : text.english);
    }
}

// A page without its date line, which starts at dateLine.
std::string withoutDateLine(const std::string& page, std::size_t dateLine)
{
    // The line's own newline stays: "ab\n<date>\ncd" with dateLine 3 becomes "ab\n\ncd". A newline
    // must follow dateLine, for otherwise find() gives npos and substr() throws.
    return page.substr(0, dateLine) + page.substr(page.find('\n', dateLine));
}

} // namespace

void WindowLanguageTest::everyTextIsInTheUserLanguage()
{
    // No translation is made here, so this sees the language the application set up for itself.
    compareTexts(userLanguage());

    // The tool's shared messages follow the same language: memory that ran out, for one.
    test::RecordingDesktop display;
    // The cast is unchecked: the program running this suite must have made a YoriyoriApplication,
    // not a plain QApplication.
    auto* app = static_cast<YoriyoriApplication*>(QCoreApplication::instance());
    app->setDesktop(&display);
    app->showException(std::bad_alloc());
    // Taken back before the comparison, because a failing QCOMPARE returns at once and display, a
    // local, would be gone while the application still pointed to it.
    app->setDesktop(nullptr);
    const message::ToolMessage& outOfMemory = message::kOutOfMemory;
    // Comparing the whole vector also requires that the exception was shown exactly once.
    QCOMPARE(display.exceptions,
             std::vector<std::string> {userLanguage() == UserLanguage::Japanese ? outOfMemory.japanese
                                                                                : outOfMemory.english});
}

void WindowLanguageTest::theEnglishTranslationCoversEveryText()
{
    // Named, so that it lives to the end of the test; a temporary would be gone before
    // compareTexts() makes its window.
    const WindowTranslation english(UserLanguage::English);
    // Tells a translation that did not load apart from a single wrong text.
    QVERIFY(english.installed());
    compareTexts(UserLanguage::English);
}

void WindowLanguageTest::theOutputNameMessageQuotesTheLabel()
{
    // The label is the translation's, the message the shared one: both follow the user's language.
    Started s;
    s.edFile()->clear();
    s.generate();
    // Guards front() below, which is undefined on an empty vector.
    QCOMPARE(s.desktop.messages.size(), std::size_t(1));
    // Read from the window instead of written out, so the test follows the label if its wording
    // changes.
    const QString label = s.get<QGroupBox>("GroupBox3")->title();
    // In English this gives "Output file name" is empty. with the label in its quotes. The
    // three-argument arg() fills all places in one pass, so a % inside the label would not be
    // filled again.
    QCOMPARE(QString::fromStdString(s.desktop.messages.front()),
             QStringLiteral("%1%2%3").arg(
                 userLanguage() == UserLanguage::Japanese ? QStringLiteral("「") : QStringLiteral("\""), label,
                 userLanguage() == UserLanguage::Japanese ? QStringLiteral("」が記入されていません。")
                                                          : QStringLiteral("\" is empty.")));
}

void WindowLanguageTest::theHelpFileIsTheLanguagesOwn()
{
    QVERIFY(installedHelpFile(QStringLiteral("/opt/y/bin"), UserLanguage::English)
                .endsWith(QStringLiteral("Yoriyori-en.hlp")));
    // Without a language the call must behave as if given the user's.
    QCOMPARE(installedHelpFile(QStringLiteral("/opt/y/bin")),
             installedHelpFile(QStringLiteral("/opt/y/bin"), userLanguage()));
    // The two paths may differ in the file name only. The replacement is case-sensitive, so a
    // Japanese path without the capital Y would stay unchanged and fail the comparison.
    QCOMPARE(installedHelpFile(QStringLiteral("/opt/y/bin"), UserLanguage::English),
             installedHelpFile(QStringLiteral("/opt/y/bin"), UserLanguage::Japanese)
                 .replace(QStringLiteral("Yoriyori.hlp"), QStringLiteral("Yoriyori-en.hlp")));

    // Each language finds its own file in the current folder, and only its own.
    Started s([](test::TempTree& tree) {
        tree.file("both/yoriyori.hlp");
        tree.file("both/yoriyori-en.hlp");
        tree.file("japanese/yoriyori.hlp");
        tree.file("installed/Yoriyori-en.hlp");
    });
    // The same installed path goes into all three calls below, so a different answer can come only
    // from the language or the current folder.
    const std::string installed = s.tree.path("installed/Yoriyori-en.hlp");
    // helpFileToShow() is given no folder and answers with a bare name, so what counts is the
    // folder opened here. Both names are present, and each language prefers its own to the
    // installed file.
    s.open(s.tree.path("both"));
    QCOMPARE(helpFileToShow(installed, UserLanguage::Japanese), std::string("yoriyori.hlp"));
    QCOMPARE(helpFileToShow(installed, UserLanguage::English), std::string("yoriyori-en.hlp"));
    s.open(s.tree.path("japanese"));
    // Only the Japanese file is here, so English passes over it and falls back to the installed
    // path.
    QCOMPARE(helpFileToShow(installed, UserLanguage::English), installed);
}

void WindowLanguageTest::thePageIsTheSameInEitherLanguage()
{
    // One tree, one window: a run in the user's language, then one in the other.
    Started s([](test::TempTree& tree) {
        tree.file("site/a.htm", "<title>A</title>");
        tree.file("site/b.htm");
        tree.file("site/sub/c.txt");
    });
    s.open(s.tree.path("site"));
    s.box("cbTitle")->setChecked(true);
    s.box("cbTXT")->setChecked(true);
    std::vector<std::string> pages;
    for (UserLanguage language : {UserLanguage::Japanese, UserLanguage::English}) {
        std::optional<WindowTranslation> translation;
        // Built only for the language that is not the user's, and destroyed at the end of each
        // pass. Under a Japanese locale the first pass runs without one and the second with
        // English; under an English locale the first has Japanese and the second none.
        if (language != userLanguage()) translation.emplace(language);
        s.generate();
        // Read within the pass, because the next run writes to the same name.
        const std::string page = s.tree.read("list.html");
        const std::size_t dateLine = page.find(s.pageWords("<p>作成日時："));
        QVERIFY(dateLine != std::string::npos);
        // b.htm has no title, and the Japanese word that stands in for it must appear in both
        // passes, even when the window is in English.
        QVERIFY(page.find(s.pageWords("なし") + " / b.htm</a>") != std::string::npos);
        // The date line is cut because the two runs can fall at different times.
        pages.push_back(withoutDateLine(page, dateLine));
    }
    QCOMPARE(pages.back(), pages.front());
}

// The class is defined in this source file, so other code gets the test through this function as a
// plain QObject. For the same reason the moc output is included below.
std::unique_ptr<QObject> makeWindowLanguageTest() { return std::make_unique<WindowLanguageTest>(); }

#include "WindowLanguageTest.moc"
