/*
 * Opens folders with the Return key whose names or lengths are beyond ordinary narrow paths, then
 * lets Generate walk the deepest. The list is given byte strings in the engine's code page, while
 * the deep chain is made and removed through wide Win32 calls on the same path. The process's
 * current folder follows the list, so the order of the teardown matters.
 */
#include "CurrentFolder.h"
#include "DirectoryListBox.h"
#include "EngineEnvironment.h"
#include "ForeignChar.h"
#include "ListRows.h"
#include "StartedForm.h"
#include "TempTree.h"

#include <QTest>
#include <memory>
#include <windows.h>

using namespace yoriyori;
using test::rowOf;

// The folder list where only Windows has it: names outside the code page and the path limit.
class FolderPickerWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void foldersOfAnyNameAndDepthOpenAndGenerateWalksThem();
    void cleanup() { moveCurrentFolder(startFolder_); }

private:
    std::string startFolder_ = currentFolder();
    EngineEnvironment environment_ = EngineEnvironment::native();
};

void FolderPickerWindowsTest::foldersOfAnyNameAndDepthOpenAndGenerateWalksThem()
{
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
    // Both strings grow by two characters a level and name the same folder; the loop ends with
    // deepest at 401 or 402 bytes.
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
    // The page's path stands between two "<hr>" lines, so it is at index 1.
    QCOMPARE(s.form->fileList().Count(), 3);
    QCOMPARE(s.form->fileList()[1], deepest + "\\p.htm");

    // Windows does not remove a process's current folder, so leave it first. RemoveDirectoryW
    // takes only empty folders, hence the page goes next, then the chain from the deepest up.
    QVERIFY(moveCurrentFolder(root));
    DeleteFileW((folder + L"\\p.htm").c_str());
    for (auto it = made.rbegin(); it != made.rend(); ++it) RemoveDirectoryW(it->c_str());
}

std::unique_ptr<QObject> makeFolderPickerWindowsTest() { return std::make_unique<FolderPickerWindowsTest>(); }

#include "FolderPickerTest_win32.moc"
