/*
 * Exercises the folder list and the drive box against real temporary folders, along with the
 * splitting of a path into its chain of folders. Opening a folder moves the process's current
 * folder as well, so the tests compare the list, the box and the current folder with each other
 * after each step, and the suite puts the current folder back after every test. Failures to open
 * are observed through a recording desktop that is lent to the application for a few lines.
 */
#include "CurrentFolder.h"
#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "EngineEnvironment.h"
#include "FileSystemPath.h"
#include "FolderChain.h"
#include "ListRows.h"
#include "RecordingDesktop.h"
#include "TempTree.h"
#include "TestSystem.h"
#include "UnicodeText.h"
#include "YoriyoriApplication.h"

#include <QTest>
#include <filesystem>
#include <memory>

using namespace yoriyori;
using test::rowOf;

namespace {

// One row of the folder list, reduced to the full path in the code page's bytes and the level of
// indentation.
struct Item {
    std::string path;
    int depth;
};

std::vector<Item> itemsOf(const DirectoryListBox& box)
{
    std::vector<Item> items;
    for (int i = 0; i < box.count(); ++i)
        items.push_back({box.item(i)->data(DirectoryListBox::PathRole).toByteArray().toStdString(),
                         box.item(i)->data(DirectoryListBox::DepthRole).toInt()});
    return items;
}

// A string rather than a char, so that it can be joined to paths and searched for.
const std::string kSeparator(1, separatorOf(nativePathStyle()));

// The root a path starts from: "/", or a drive's "C:\".
std::string rootOf(const std::string& path) { return path.substr(0, path.find(kSeparator) + 1); }

} // namespace

class FolderPickerTest : public QObject {
    Q_OBJECT
private slots:
    void listsAncestorsThenSortedSubfolders();
    void opensByEnterOrDoubleClickAndMovesTheCurrentFolder();
    void chainRunsFromTheRootInEitherPathStyle();
    void aFolderThatCannotBeOpenedNamesItAndTheSystemsReason_data();
    void aFolderThatCannotBeOpenedNamesItAndTheSystemsReason();
    void drivesRememberTheirFoldersAndMoveTheCurrentFolder();
    // Qt Test calls this after each test function, also after a failed one. The current folder
    // belongs to the whole process, so without it the next test would start inside a temporary
    // tree.
    void cleanup() { moveCurrentFolder(startFolder_); }

private:
    // Read when the suite is constructed, before any of its tests has moved the current folder.
    std::string startFolder_ = currentFolder();
    EngineEnvironment environment_ = EngineEnvironment::native();
};

void FolderPickerTest::listsAncestorsThenSortedSubfolders()
{
    test::TempTree tree;
    for (const char* name : {"b", "A", "c d", ".hidden"}) tree.folder(name);
    tree.file("file.htm");
    // The tree's root ends with a separator, while the list gives a folder's path without one; the
    // last character is dropped so that the two compare equal.
    const std::string open = tree.root().substr(0, tree.root().size() - 1);

    DirectoryListBox box;
    box.setEnvironment(environment_);
    QVERIFY(box.setDirectory(open));
    QCOMPARE(box.Directory(), open);
    const std::vector<Item> items = itemsOf(box);
    // The root, the folders down to the open one, each one level deeper, then the subfolders.
    std::vector<std::string> expected {rootOf(open)};
    // The search starts behind the root, whose own separator belongs to it. For "/tmp/x" the root
    // is "/", the loop adds "/tmp", and the open folder follows, which makes openDepth 2.
    for (std::size_t at = open.find(kSeparator, expected.front().size()); at != std::string::npos;
         at = open.find(kSeparator, at + 1))
        expected.push_back(open.substr(0, at));
    expected.push_back(open);
    const int openDepth = static_cast<int>(expected.size()) - 1;
    // The hidden folder and the file are left out on purpose: the count below fails if the list
    // shows either.
    for (const char* name : {"A", "b", "c d"}) expected.push_back(open + kSeparator + name);
    QCOMPARE(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i);
        QCOMPARE(items[i].path, expected[i]);
        // Down to the open folder the depth equals the row; the subfolders are siblings, one level
        // below it. With openDepth 2, rows 0 to 2 have depths 0 to 2 and rows 3 to 5 all have
        // depth 3.
        QCOMPARE(items[i].depth, row <= openDepth ? row : openDepth + 1);
    }
    QCOMPARE(box.currentRow(), openDepth);
}

void FolderPickerTest::opensByEnterOrDoubleClickAndMovesTheCurrentFolder()
{
    test::TempTree tree;
    const std::string odd = test::awkwardFolderName();
    tree.folder(odd);
    tree.folder("plain/inner");
    const std::string open = tree.root().substr(0, tree.root().size() - 1);
    DirectoryListBox box;
    box.setEnvironment(environment_);
    QVERIFY(box.setDirectory(open));

    box.setCurrentRow(rowOf(box, open + kSeparator + odd));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.Directory(), open + kSeparator + odd);
    QCOMPARE(currentFolder(), open + kSeparator + odd);

    // A single click only highlights; opening takes a double-click.
    box.setCurrentRow(rowOf(box, open));
    QCOMPARE(box.Directory(), open + kSeparator + odd);
    // The signal is emitted by hand, which runs the list's handler without needing real mouse
    // positions.
    emit box.itemDoubleClicked(box.currentItem());
    QCOMPARE(box.Directory(), open);
    QCOMPARE(currentFolder(), open);

    // A failed setDirectory answers false and keeps the folder that was open.
    QVERIFY(!box.setDirectory(open + "/gone"));
    QCOMPARE(box.Directory(), open);
}

void FolderPickerTest::chainRunsFromTheRootInEitherPathStyle()
{
    using Chain = std::vector<std::pair<std::string, std::string>>;
    // "\x83\x5c" is ソ and "\x95\x5c" is 表 in CP932: their trail byte is no backslash.
    const struct {
        PathStyle style;
        std::string folder;
        Chain chain;
    } cases[] = {
        {PathStyle::Posix, "/", {{"/", "/"}}},
        {PathStyle::Posix, "/a/b c", {{"/", "/"}, {"a", "/a"}, {"b c", "/a/b c"}}},
        {PathStyle::Windows, "C:\\", {{"C:\\", "C:\\"}}},
        {PathStyle::Windows,
         "C:\\site\\\x83\x5c",
         {{"C:\\", "C:\\"}, {"site", "C:\\site"}, {"\x83\x5c", "C:\\site\\\x83\x5c"}}},
        {PathStyle::Windows,
         "D:\\\x95\x5c\\x",
         {{"D:\\", "D:\\"}, {"\x95\x5c", "D:\\\x95\x5c"}, {"x", "D:\\\x95\x5c\\x"}}},
    };
    // Passed explicitly, as the style is, so the cases give the same result whatever the machine's
    // own code page. Splitting at every 0x5c byte would cut the folder in "D:\\\x95\x5c\\x" after
    // \x95 instead of keeping the two bytes as one name.
    const CodePage cp932 = CodePage::cp932();
    for (const auto& c : cases) {
        Chain chain;
        for (const ChainFolder& folder : folderChain(cp932, c.style, c.folder))
            chain.emplace_back(folder.name, folder.path);
        // The root's name and path both keep their separator; the folders below it have none at
        // the end.
        QCOMPARE(chain, c.chain);
    }
}

// Temporary folders take the part of drive roots, so the test needs no real drives and runs alike
// on both systems. The last one, "gone", is never created and serves as the drive that cannot be
// entered.
void FolderPickerTest::drivesRememberTheirFoldersAndMoveTheCurrentFolder()
{
    test::TempTree tree;
    for (const char* name : {"one/deep", "one-more", "two/deep"}) tree.folder(name);
    const std::string separator(1, separatorOf(nativePathStyle()));
    const std::string system = tree.root().substr(0, tree.root().find(separator) + 1);
    const std::string one = tree.path("one"), two = tree.path("two"), gone = tree.path("gone");
    const std::string oneDeep = one + separator + "deep", twoDeep = two + separator + "deep";
    DirectoryListBox list;
    list.setEnvironment(environment_);
    QVERIFY(list.setDirectory(one));
    DriveComboBox box;
    // Each entry gives the drive's root, its name, its label and the folder it remembers at first.
    // Drive 2 starts with a folder below its root, so that choosing it can be told from merely
    // opening the root.
    box.setDirList(&list, {{system, system, "", system},
                           {one, "one", "", one},
                           {two, "two", "Label", twoDeep},
                           {gone, "gone", "", gone}});
    QCOMPARE(box.count(), 4);
    QCOMPARE(box.itemText(2), QStringLiteral("two [Label]"));
    // The open folder lies below the system's root as well as being the root of drive 1; the
    // closer root is the one selected.
    QCOMPARE(box.currentIndex(), 1);

    // Choosing a drive opens the folder it remembers, and the current folder follows.
    QVERIFY(list.setDirectory(oneDeep));
    emit box.activated(2);
    QCOMPARE(list.Directory(), twoDeep);
    QCOMPARE(currentFolder(), twoDeep);
    QCOMPARE(box.currentIndex(), 2);
    // Moving about in the list updates what the shown drive remembers: drive 1 went from "one" to
    // "one/deep" above, and drive 2 goes from "two/deep" to "two" here, as the next two choices
    // show.
    QVERIFY(list.setDirectory(two));
    emit box.activated(1);
    QCOMPARE(list.Directory(), oneDeep);
    emit box.activated(2);
    QCOMPARE(list.Directory(), two);

    // A folder beside a drive's root, whose name only begins like it, is not on that drive.
    QVERIFY(list.setDirectory(tree.path("one-more")));
    // "one-more" starts with the characters of "one" but no separator follows them, so the box
    // falls back to the system's root, entry 0.
    QCOMPARE(box.currentIndex(), 0);

    // The drive that is shown changes nothing; a drive that cannot be entered is named,
    // with the system's reason, in the default error display.
    QVERIFY(list.setDirectory(twoDeep));
    // Moves the process alone, past the list. If choosing drive 2 again did enter it, the current
    // folder would become "two/deep" and the check below would see it.
    QVERIFY(moveCurrentFolder(one));
    emit box.activated(2);
    QCOMPARE(currentFolder(), one);
    // The list and the box then show the folder that is really current; the reason is
    // shown by the picker, and no exception leaves its handler.
    test::RecordingDesktop display;
    // The cast holds because the test program's main creates a YoriyoriApplication as its
    // application object.
    auto* app = static_cast<YoriyoriApplication*>(QCoreApplication::instance());
    app->setDesktop(&display);
    QVERIFY_THROWS_NO_EXCEPTION(emit box.activated(3));
    // The display is a local object, so the application has to let go of it before the test ends.
    app->setDesktop(nullptr);
    QCOMPARE(display.exceptions.size(), 1u);
    // With position 0, rfind tests for a prefix; the reason after the bracket depends on the
    // system and its language.
    QCOMPARE(display.exceptions[0].rfind("フォルダーを開けません: " + gone + " (", 0), 0u);
    // Before the failed choice the list stood at "two/deep"; it now follows the current folder,
    // which was moved to "one" above.
    QCOMPARE(list.Directory(), one);
    QCOMPARE(currentFolder(), one);
    QCOMPARE(box.currentIndex(), 1);
}

// Two ways for a listed folder to become unusable: nothing is left under its name, or a file has
// taken it, which may give a different system reason.
void FolderPickerTest::aFolderThatCannotBeOpenedNamesItAndTheSystemsReason_data()
{
    QTest::addColumn<std::string>("name");
    QTest::addColumn<bool>("becomesAFile");
    QTest::newRow("removed after the list showed it")
        << encodeText(environment_.codePage, "消えた フォルダー") << false;
    QTest::newRow("a file in its place, of an awkward name") << test::awkwardFolderName() << true;
}

void FolderPickerTest::aFolderThatCannotBeOpenedNamesItAndTheSystemsReason()
{
    QFETCH(std::string, name);
    QFETCH(bool, becomesAFile);
    test::TempTree tree;
    tree.folder(name);
    tree.folder("stays");
    const std::string open = tree.root().substr(0, tree.root().size() - 1);
    const std::string gone = tree.path(name);
    DirectoryListBox box;
    box.setEnvironment(environment_);
    QVERIFY(box.setDirectory(open));
    // Selected while the folder still exists, so the list holds a row for something that is
    // removed only afterwards.
    box.setCurrentRow(rowOf(box, gone));
    // Read now, because the list drops this row once opening has failed.
    const QString shownName = box.currentItem()->text();
    QVERIFY(std::filesystem::remove(test::fileSystemPath(gone)));
    if (becomesAFile) tree.file(name, "not a folder");
    std::string reason;
    // The expected reason is taken from a direct attempt to enter the folder, so the test
    // hard-codes no message of one system or language.
    try {
        enterFolder(gone);
    } catch (const FolderError& e) {
        reason = e.what();
    }
    QVERIFY(!reason.empty());
    // The tool's sentence, the folder as the list showed it, and the system's reason.
    const std::string message =
        "フォルダーを開けません: " + tree.root() + shownName.toStdString() + " (" + reason + ")";
    if (!becomesAFile) QCOMPARE(shownName, QStringLiteral("消えた フォルダー"));

    // Enter goes through the application, whose default display shows the message.
    test::RecordingDesktop display;
    auto* app = static_cast<YoriyoriApplication*>(QCoreApplication::instance());
    app->setDesktop(&display);
    QTest::keyClick(&box, Qt::Key_Return);
    app->setDesktop(nullptr);
    QCOMPARE(display.exceptions, std::vector<std::string> {message});
    QCOMPARE(box.Directory(), open);

    // The list shows it itself: opened outside any event, no exception leaves it.
    app->setDesktop(&display);
    QVERIFY_THROWS_NO_EXCEPTION(box.openDirectory(gone));
    app->setDesktop(nullptr);
    // The first message came from the Return key and the second from the direct call; both ways
    // must report the same text, once each.
    QCOMPARE(display.exceptions, std::vector<std::string>(2, message));
    QCOMPARE(box.Directory(), open);
    QCOMPARE(currentFolder(), open);
    // The failed opening also refreshed the list: the folder that is gone has no row any more,
    // while its neighbour is still there.
    QCOMPARE(rowOf(box, gone), -1);
    QVERIFY(rowOf(box, tree.path("stays")) >= 0);
}

std::unique_ptr<QObject> makeFolderPickerTest() { return std::make_unique<FolderPickerTest>(); }

#include "FolderPickerTest.moc"
