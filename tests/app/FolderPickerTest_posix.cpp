/*
 * Checks how DirectoryListBox behaves when the current folder has been deleted and when a path
 * cannot be opened. The current folder belongs to the whole process and the list moves it, so
 * cleanup puts it back after each test. The factory at the end hands the tests out as a plain
 * QObject.
 */
#include "CurrentFolder.h"
#include "DirectoryListBox.h"
#include "EngineEnvironment.h"
#include "RecordingDesktop.h"
#include "TempTree.h"
#include "YoriyoriApplication.h"

#include <QDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

using namespace yoriyori;

// The folder list where only POSIX lets it be: a process's current folder removed, and
// the reasons in strerror's words.
class FolderPickerPosixTest : public QObject {
    Q_OBJECT
private slots:
    void aStartFolderThatIsGoneLeavesTheHomeFolder();
    void aFolderThatCannotBeOpenedIsToldInStrerrorsWords();
    void cleanup() { moveCurrentFolder(startFolder_); }

private:
    std::string startFolder_ = currentFolder();
    EngineEnvironment environment_ = EngineEnvironment::native();
};

void FolderPickerPosixTest::aStartFolderThatIsGoneLeavesTheHomeFolder()
{
    test::TempTree tree;
    tree.folder("gone");
    // The folder must be current before it is removed, and the box created only after that, so
    // that the box starts from a folder that no longer exists.
    QVERIFY(moveCurrentFolder(tree.path("gone")));
    QVERIFY(std::filesystem::remove(tree.path("gone")));
    DirectoryListBox box;
    box.setEnvironment(environment_);
    QCOMPARE(QString::fromStdString(box.Directory()), QDir::homePath());
    QCOMPARE(box.Directory(), currentFolder());
    QVERIFY(box.count() > 0);
}

void FolderPickerPosixTest::aFolderThatCannotBeOpenedIsToldInStrerrorsWords()
{
    test::TempTree tree;
    tree.file("file");
    DirectoryListBox box;
    box.setEnvironment(environment_);
    test::RecordingDesktop display;
    auto* app = static_cast<YoriyoriApplication*>(QCoreApplication::instance());
    // display is a local, so the application must let go of it before the function ends.
    app->setDesktop(&display);
    box.openDirectory(tree.path("missing"));
    box.openDirectory(tree.path("file"));
    app->setDesktop(nullptr);
    const std::vector<std::string> expected {
        "フォルダーを開けません: " + tree.path("missing") + " (" + std::strerror(ENOENT) + ")",
        "フォルダーを開けません: " + tree.path("file") + " (" + std::strerror(ENOTDIR) + ")"};
    // One entry for each failed open, in call order: "file" exists but is no directory, hence
    // ENOTDIR.
    QCOMPARE(display.exceptions, expected);
}

std::unique_ptr<QObject> makeFolderPickerPosixTest() { return std::make_unique<FolderPickerPosixTest>(); }

#include "FolderPickerTest_posix.moc"
