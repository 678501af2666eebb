/*
 * Exercises replaceFile and readRegularFile on real files, folders, FIFOs and a small disk of its
 * own. A replacement must either take effect whole, with the old mode kept, or throw FileError and
 * leave the old page. Each outcome is also checked by listing the folder, where a leftover
 * temporary file would show up as an extra name.
 */
#include "FileAccess.h"
#include "Isolated.h"
#include "TempTree.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace yoriyori;

namespace {

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // The iterator gives entries in no fixed order, so they are sorted to be compared with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(FileAccess, ReplaceFileReplacesTheWholeFileAndKeepsItsMode)
{
    test::TempTree tree;
    // If the new text were written over this one without cutting it, the old tail would remain
    // after "new".
    tree.file("page.html", "an old page that is longer than the new one");
    ::chmod(tree.path("page.html").c_str(), 0640);
    replaceFile(tree.path("page.html"), "new");
    EXPECT_EQ(tree.read("page.html"), "new");
    struct stat st {};
    ::stat(tree.path("page.html").c_str(), &st);
    // The mask keeps the permission bits and drops the file type. 0640 differs from the 0644 that
    // a new file commonly gets, so a mode that was not carried over shows.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(namesIn(tree.root()), (std::vector<std::string> {"page.html"}));
}

TEST(FileAccess, FailedReplaceLeavesTheOldFileAndNoTemporaryFile)
{
    test::TempTree tree;
    // A rename over a read-only file needs write permission on the folder only, so the refusal
    // cannot be left to that call.
    tree.file("readonly.html", "old");
    ::chmod(tree.path("readonly.html").c_str(), 0444);
    tree.folder("folder.html");
    // Opening a FIFO can block until another process opens its other end, so a save or read that
    // waits for one would hang the test.
    ASSERT_EQ(::mkfifo(tree.path("fifo.html").c_str(), 0666), 0);
    struct Case {
        const char* what;
        std::string target;
    };
    const Case cases[] = {
        {"read-only page", tree.path("readonly.html")},
        {"a folder", tree.path("folder.html")},
        {"the folder itself", tree.root()},
        {"a missing subfolder", tree.path("missing/list.html")},
        {"a FIFO", tree.path("fifo.html")},
    };
    for (const Case& c : cases) EXPECT_THROW(replaceFile(c.target, "new"), FileError) << c.what;
    EXPECT_EQ(tree.read("readonly.html"), "old");
    struct stat st {};
    ASSERT_EQ(::lstat(tree.path("fifo.html").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(namesIn(tree.root()), (std::vector<std::string> {"fifo.html", "folder.html", "readonly.html"}));
}

TEST(FileAccess, ReadRegularFileRefusesWhatIsNoRegularFile)
{
    test::TempTree tree;
    // The length is given because the string would otherwise end at the zero byte; the read must
    // return all three bytes.
    tree.file("page.htm", std::string("a\0b", 3));
    tree.folder("site.htm");
    ASSERT_EQ(::mkfifo(tree.path("pipe.htm").c_str(), 0600), 0);
    EXPECT_EQ(readRegularFile(tree.path("page.htm")), std::string("a\0b", 3));
    EXPECT_THROW(readRegularFile(tree.path("site.htm")), FileError);
    EXPECT_THROW(readRegularFile(tree.path("pipe.htm")), FileError);
    // This device never reports an end, so it has to be refused before any attempt to read it
    // whole.
    EXPECT_THROW(readRegularFile("/dev/zero"), FileError);
    EXPECT_THROW(readRegularFile(tree.path("gone.htm")), FileError);
}

TEST(FileAccess, FullDiskAndReadOnlyFolderLeaveTheOldPage)
{
    test::TempTree tree;
    tree.folder("disk");
    const std::string disk = tree.path("disk");
    // The result names the step that went wrong, from 10 for a disk that could not be mounted to
    // 16 for a page changed on the read-only disk; 0 means that all held.
    const int result = test::inOwnMountNamespace([&] {
        if (!test::mountTmpfs(disk, "64k")) return 10;
        const std::string page = disk + "/list.html";
        replaceFile(page, "the old page");
        // Fill the disk, then ask for a page larger than what is left.
        std::string filler(48 << 10, 'x');
        try {
            replaceFile(disk + "/filler", filler);
        } catch (const FileError&) {
        }
        // The filler takes 48 of the 64 KiB, so at most 16 are left for a page of 32 and the save
        // must throw. Writing in place would have destroyed the old page by then.
        try {
            replaceFile(page, std::string(32 << 10, 'n'));
            return 11;
        } catch (const FileError&) {
        }
        if (readRegularFile(page) != "the old page") return 12;
        // This also confirms that the filler was written, since a failure to write it is swallowed
        // above.
        if (namesIn(disk) != std::vector<std::string> {"filler", "list.html"}) return 13;

        // The disk becomes read-only just now because the page and the filler had to be written
        // first.
        if (!test::remountReadOnly(disk)) return 14;
        try {
            replaceFile(page, "new");
            return 15;
        } catch (const FileError&) {
        }
        return readRegularFile(page) == "the old page" ? 0 : 16;
    });
    EXPECT_EQ(result, 0);
}
