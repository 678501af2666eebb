#include "CurrentFolder.h"
#include "DirectoryListBox.h"
#include "EngineEnvironment.h"
#include "TempTree.h"

#include <QDir>
#include <QTest>
#include <filesystem>
#include <memory>

using namespace yoriyori;

// The folder list where only POSIX lets it be: a process's current folder removed.
class FolderPickerPosixTest : public QObject {
    Q_OBJECT
private slots:
    void aStartFolderThatIsGoneLeavesTheHomeFolder();
    void cleanup() { moveCurrentFolder(startFolder_); }

private:
    std::string startFolder_ = currentFolder();
    EngineEnvironment environment_ = EngineEnvironment::native();
};

void FolderPickerPosixTest::aStartFolderThatIsGoneLeavesTheHomeFolder()
{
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

std::unique_ptr<QObject> makeFolderPickerPosixTest() { return std::make_unique<FolderPickerPosixTest>(); }

#include "FolderPickerTest_posix.moc"
