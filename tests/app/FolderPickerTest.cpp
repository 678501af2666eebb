#include "CurrentFolder.h"
#include "DirectoryListBox.h"
#include "TempTree.h"

#include <QDir>
#include <QTest>
#include <unistd.h>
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

} // namespace

class FolderPickerTest : public QObject {
    Q_OBJECT
private slots:
    void listsAncestorsThenSortedSubfolders();
    void opensByEnterOrDoubleClickAndMovesTheCurrentFolder();
    void aStartFolderThatIsGoneLeavesTheHomeFolder();
    void cleanup() { moveCurrentFolder(startFolder_); }

private:
    std::string startFolder_ = currentFolder();
};

void FolderPickerTest::listsAncestorsThenSortedSubfolders()
{
    test::TempTree tree;
    for (const char* name : {"b", "A", "c d", ".hidden"}) tree.folder(name);
    tree.file("file.htm");
    const std::string open = tree.root().substr(0, tree.root().size() - 1);

    DirectoryListBox box;
    QVERIFY(box.setDirectory(open));
    QCOMPARE(box.Directory(), open);
    const std::vector<Item> items = itemsOf(box);
    // "/", the folders down to the open one, each one level deeper, then the subfolders.
    std::vector<std::string> expected {"/"};
    for (std::size_t slash = open.find('/', 1); slash != std::string::npos; slash = open.find('/', slash + 1))
        expected.push_back(open.substr(0, slash));
    expected.push_back(open);
    const int openDepth = static_cast<int>(expected.size()) - 1;
    for (const char* name : {"A", "b", "c d"}) expected.push_back(open + "/" + name);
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
    const std::string odd = "\xff\xfe-not-utf8";
    tree.folder(odd);
    tree.folder("plain/inner");
    const std::string open = tree.root().substr(0, tree.root().size() - 1);
    DirectoryListBox box;
    QVERIFY(box.setDirectory(open));

    box.setCurrentRow(rowOf(box, open + "/" + odd));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.Directory(), open + "/" + odd);
    QCOMPARE(currentFolder(), open + "/" + odd);

    // A single click only highlights; opening takes a double-click.
    box.setCurrentRow(rowOf(box, open));
    QCOMPARE(box.Directory(), open + "/" + odd);
    emit box.itemDoubleClicked(box.currentItem());
    QCOMPARE(box.Directory(), open);
    QCOMPARE(currentFolder(), open);

    QVERIFY(!box.setDirectory(open + "/gone"));
    QCOMPARE(box.Directory(), open);
}

void FolderPickerTest::aStartFolderThatIsGoneLeavesTheHomeFolder()
{
    test::TempTree tree;
    tree.folder("gone");
    QVERIFY(moveCurrentFolder(tree.path("gone")));
    QVERIFY(::rmdir(tree.path("gone").c_str()) == 0);
    DirectoryListBox box;
    QCOMPARE(QString::fromStdString(box.Directory()), QDir::homePath());
    QCOMPARE(box.Directory(), currentFolder());
    QVERIFY(box.count() > 0);
}

std::unique_ptr<QObject> makeFolderPickerTest() { return std::make_unique<FolderPickerTest>(); }

#include "FolderPickerTest.moc"
