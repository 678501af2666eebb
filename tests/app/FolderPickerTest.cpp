#include "CurrentFolder.h"
#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "EngineEnvironment.h"
#include "FolderChain.h"
#include "ForeignChar.h"
#include "RecordingDesktop.h"
#include "StartedForm.h"
#include "TempTree.h"
#include "YoriyoriApplication.h"

#include <QDir>
#include <QTest>
#ifdef _WIN32
#include <windows.h>
#endif
#include <filesystem>
#include <memory>

using namespace yoriyori;

namespace {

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

int rowOf(const DirectoryListBox& box, const std::string& path)
{
    for (int i = 0; i < box.count(); ++i)
        if (box.item(i)->data(DirectoryListBox::PathRole).toByteArray().toStdString() == path) return i;
    return -1;
}

const std::string kSeparator(1, separatorOf(nativePathStyle()));

// The root a path starts from: "/", or a drive's "C:\".
std::string rootOf(const std::string& path) { return path.substr(0, path.find(kSeparator) + 1); }

} // namespace

class FolderPickerTest : public QObject {
    Q_OBJECT
private slots:
    void listsAncestorsThenSortedSubfolders();
    void opensByEnterOrDoubleClickAndMovesTheCurrentFolder();
    void aStartFolderThatIsGoneLeavesTheHomeFolder();
    void chainRunsFromTheRootInEitherPathStyle();
    void aFolderThatCannotBeOpenedShowsTheSystemsReasonAndTheCurrentFolder();
    void foldersOfAnyNameAndDepthOpenAndGenerateWalksThem();
    void drivesRememberTheirFoldersAndMoveTheCurrentFolder();
    void cleanup() { moveCurrentFolder(startFolder_); }

private:
    std::string startFolder_ = currentFolder();
    EngineEnvironment environment_ = EngineEnvironment::native();
};

void FolderPickerTest::listsAncestorsThenSortedSubfolders()
{
    test::TempTree tree;
    for (const char* name : {"b", "A", "c d", ".hidden"}) tree.folder(name);
    tree.file("file.htm");
    const std::string open = tree.root().substr(0, tree.root().size() - 1);

    DirectoryListBox box;
    box.setEnvironment(environment_);
    QVERIFY(box.setDirectory(open));
    QCOMPARE(box.Directory(), open);
    const std::vector<Item> items = itemsOf(box);
    // The root, the folders down to the open one, each one level deeper, then the subfolders.
    std::vector<std::string> expected {rootOf(open)};
    for (std::size_t at = open.find(kSeparator, expected.front().size()); at != std::string::npos;
         at = open.find(kSeparator, at + 1))
        expected.push_back(open.substr(0, at));
    expected.push_back(open);
    const int openDepth = static_cast<int>(expected.size()) - 1;
    for (const char* name : {"A", "b", "c d"}) expected.push_back(open + kSeparator + name);
    QCOMPARE(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i);
        QCOMPARE(items[i].path, expected[i]);
        QCOMPARE(items[i].depth, row <= openDepth ? row : openDepth + 1);
    }
    QCOMPARE(box.currentRow(), openDepth);
}

void FolderPickerTest::opensByEnterOrDoubleClickAndMovesTheCurrentFolder()
{
    test::TempTree tree;
    // A name that is no UTF-8 on POSIX; on Windows ソ in CP932, whose trail byte is "\\".
#ifdef _WIN32
    const std::string odd = "\x83\x5c";
#else
    const std::string odd = "\xff\xfe-not-utf8";
#endif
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
    emit box.itemDoubleClicked(box.currentItem());
    QCOMPARE(box.Directory(), open);
    QCOMPARE(currentFolder(), open);

    QVERIFY(!box.setDirectory(open + "/gone"));
    QCOMPARE(box.Directory(), open);
}

void FolderPickerTest::aStartFolderThatIsGoneLeavesTheHomeFolder()
{
#ifdef _WIN32
    QSKIP("Windows keeps a process's current folder from being removed");
#endif
    test::TempTree tree;
    tree.folder("gone");
    QVERIFY(moveCurrentFolder(tree.path("gone")));
    QVERIFY(std::filesystem::remove(tree.path("gone")));
    DirectoryListBox box;
    box.setEnvironment(environment_);
    QCOMPARE(QString::fromStdString(box.Directory()), QDir::homePath());
    QCOMPARE(box.Directory(), currentFolder());
    QVERIFY(box.count() > 0);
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
    const CodePage cp932 = CodePage::cp932();
    for (const auto& c : cases) {
        Chain chain;
        for (const ChainFolder& folder : folderChain(cp932, c.style, c.folder))
            chain.emplace_back(folder.name, folder.path);
        QCOMPARE(chain, c.chain);
    }
}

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
    box.setDirList(&list, {{system, system, "", system},
                           {one, "one", "", one},
                           {two, "two", "Label", twoDeep},
                           {gone, "gone", "", gone}});
    QCOMPARE(box.count(), 4);
    QCOMPARE(box.itemText(2), QStringLiteral("two [Label]"));
    QCOMPARE(box.currentIndex(), 1);

    // Choosing a drive opens the folder it remembers, and the current folder follows.
    QVERIFY(list.setDirectory(oneDeep));
    emit box.activated(2);
    QCOMPARE(list.Directory(), twoDeep);
    QCOMPARE(currentFolder(), twoDeep);
    QCOMPARE(box.currentIndex(), 2);
    QVERIFY(list.setDirectory(two));
    emit box.activated(1);
    QCOMPARE(list.Directory(), oneDeep);
    emit box.activated(2);
    QCOMPARE(list.Directory(), two);

    // A folder beside a drive's root, whose name only begins like it, is not on that drive.
    QVERIFY(list.setDirectory(tree.path("one-more")));
    QCOMPARE(box.currentIndex(), 0);

    // The drive that is shown changes nothing; a drive that cannot be entered gives the
    // system's reason to the default error display.
    QVERIFY(list.setDirectory(twoDeep));
    QVERIFY(moveCurrentFolder(one));
    emit box.activated(2);
    QCOMPARE(currentFolder(), one);
    // The list and the box then show the folder that is really current.
    QVERIFY_THROWS_EXCEPTION(FolderError, emit box.activated(3));
    QCOMPARE(list.Directory(), one);
    QCOMPARE(currentFolder(), one);
    QCOMPARE(box.currentIndex(), 1);
}

void FolderPickerTest::aFolderThatCannotBeOpenedShowsTheSystemsReasonAndTheCurrentFolder()
{
    test::TempTree tree;
    tree.folder("gone");
    tree.folder("stays");
    const std::string open = tree.root().substr(0, tree.root().size() - 1);
    DirectoryListBox box;
    box.setEnvironment(environment_);
    QVERIFY(box.setDirectory(open));
    box.setCurrentRow(rowOf(box, tree.path("gone")));
    QVERIFY(std::filesystem::remove(tree.path("gone")));
    std::string reason;
    try {
        enterFolder(tree.path("gone"));
    } catch (const FolderError& e) {
        reason = e.what();
    }
    QVERIFY(!reason.empty());

    // Enter goes through the application, whose default display shows the reason.
    test::RecordingDesktop display;
    auto* app = static_cast<YoriyoriApplication*>(QCoreApplication::instance());
    app->setDesktop(&display);
    QTest::keyClick(&box, Qt::Key_Return);
    app->setDesktop(nullptr);
    QCOMPARE(display.exceptions, std::vector<std::string> {reason});
    QCOMPARE(box.Directory(), open);
    QCOMPARE(currentFolder(), open);
    QCOMPARE(rowOf(box, tree.path("gone")), -1);
    QVERIFY(rowOf(box, tree.path("stays")) >= 0);
}

void FolderPickerTest::foldersOfAnyNameAndDepthOpenAndGenerateWalksThem()
{
#ifndef _WIN32
    QSKIP("names outside the code page and the path limit are Windows matters");
#else
    const std::string seoul = nameFromUtf16(environment_.codePage, u"서울");
    test::Started s([&](test::TempTree& tree) { tree.file(seoul + "/a.htm"); });
    const std::string root = s.tree.root().substr(0, s.tree.root().size() - 1);
    DirectoryListBox* box = s.dirList();
    const int row = rowOf(*box, s.tree.path(seoul));
    QVERIFY(row >= 0);
    QCOMPARE(box->item(row)->text(), QStringLiteral("서울"));
    box->setCurrentRow(row);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->Directory(), s.tree.path(seoul));
    QCOMPARE(box->item(box->currentRow())->text(), QStringLiteral("서울"));

    // A chain of folders past 400 characters: the list enters the deepest from its
    // parent, and Generate walks that one.
    const std::u16string top = nameToUtf16(environment_.codePage, s.tree.path(seoul));
    std::wstring folder = L"\\\\?\\" + std::wstring(top.begin(), top.end());
    std::string deepest = s.tree.path(seoul);
    std::vector<std::wstring> made;
    while (deepest.size() <= 400) {
        folder += L"\\d";
        deepest += "\\d";
        QVERIFY(CreateDirectoryW(folder.c_str(), nullptr));
        made.push_back(folder);
    }
    const HANDLE page = CreateFileW((folder + L"\\p.htm").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    QVERIFY(page != INVALID_HANDLE_VALUE);
    CloseHandle(page);
    const std::string parent = deepest.substr(0, deepest.size() - 2);
    QVERIFY(box->setDirectory(parent));
    box->setCurrentRow(rowOf(*box, deepest));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->Directory(), deepest);
    QCOMPARE(currentFolder(), deepest);
    s.generate();
    QCOMPARE(s.form->fileList().Count(), 3);
    QCOMPARE(s.form->fileList()[1], deepest + "\\p.htm");

    QVERIFY(moveCurrentFolder(root));
    DeleteFileW((folder + L"\\p.htm").c_str());
    for (auto it = made.rbegin(); it != made.rend(); ++it) RemoveDirectoryW(it->c_str());
#endif
}

std::unique_ptr<QObject> makeFolderPickerTest() { return std::make_unique<FolderPickerTest>(); }

#include "FolderPickerTest.moc"
