#include "FileAccess.h"
#include "FolderNames.h"
#include "Isolated_posix.h"
#include "TempTree.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string_view>
#include <unistd.h>

using namespace yoriyori;
using namespace std::string_literals;

// This program is linked with --wrap for these calls: the save's calls reach the
// wrappers below, which pass them on to the system unless a test asks one to fail.
extern "C" {
int __real_close(int fd);
int __real_fsync(int fd);
int __real_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags);
int __real_openat(int folder, const char* path, int flags, ...);
int __real_renameat(int fromFolder, const char* from, int toFolder, const char* to);
ssize_t __real_write(int fd, const void* data, size_t size);
}

namespace {

// The call to fail, the error the system gives for it, and how often it failed.
struct Fault {
    std::string_view call;
    int error = 0;
    int failed = 0;
};
Fault fault;

// A file renamed over another just before the save opens a file to write it in place, as
// a program of the folder's owner might do between the save's check and its open.
struct Swap {
    std::string from;
    std::string onto;
};
Swap swap;

// What another program puts under the first hidden name the save tries, just before the
// save creates a file of that name.
std::string planted;

bool failing(std::string_view call)
{
    if (call != fault.call) return false;
    ++fault.failed;
    return true;
}

} // namespace

extern "C" int __wrap_close(int fd)
{
    // As on NFS, the descriptor is gone even when its close reports a failed write.
    const int result = __real_close(fd);
    if (!failing("close")) return result;
    errno = fault.error;
    return -1;
}

extern "C" int __wrap_fsync(int fd)
{
    if (!failing("fsync")) return __real_fsync(fd);
    errno = fault.error;
    return -1;
}

extern "C" int __wrap_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    if (!failing("linkat")) return __real_linkat(fromFolder, from, toFolder, to, flags);
    errno = fault.error;
    return -1;
}

// As the "openat" fault, the folder takes no new file: every open that would make one
// fails. An open for writing meets the swap first.
extern "C" int __wrap_openat(int folder, const char* path, int flags, ...)
{
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    mode_t mode = 0;
    if (creates) {
        va_list more;
        va_start(more, flags);
        mode = va_arg(more, mode_t);
        va_end(more);
    }
    if (!planted.empty() && (flags & O_CREAT) != 0 && std::string_view(path).rfind(".yoriyori-", 0) == 0) {
        const int other = __real_openat(folder, path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        __real_write(other, planted.data(), planted.size());
        __real_close(other);
        planted.clear();
    }
    if (fault.call == "openat") {
        if (creates && failing("openat")) {
            errno = fault.error;
            return -1;
        }
        if ((flags & O_ACCMODE) == O_WRONLY && !swap.from.empty()) {
            ::rename(swap.from.c_str(), swap.onto.c_str());
            swap = {};
        }
    }
    return __real_openat(folder, path, flags, mode);
}

extern "C" int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (!failing("renameat")) return __real_renameat(fromFolder, from, toFolder, to);
    errno = fault.error;
    return -1;
}

// As the "write" fault, a signal interrupts every write: first before anything is
// written, then after a few bytes.
extern "C" ssize_t __wrap_write(int fd, const void* data, size_t size)
{
    if (fault.call != "write") return __real_write(fd, data, size);
    if (fault.failed++ % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    return __real_write(fd, data, std::min<size_t>(size, 3));
}

namespace {

const std::string kOldPage = "<html>\r\n\x83\x5C\0the old page\r\n"s;

// How a save that met the fault ended: Refused when it failed and left the old page as
// it was, with nothing beside it.
enum Outcome { Refused, Saved, NeverFailed, PageChanged, FileLeft };
const char* const kOutcomes[] = {"refused", "saved", "the call never failed", "the old page changed",
                                 "a file left beside the page"};

int saveMeetingTheFault(const std::string& folder, std::string_view call, int error)
{
    const std::string page = folder + "list.html";
    replaceFile(page, kOldPage);
    fault = {call, error, 0};
    bool saved = true;
    try {
        replaceFile(page, "the new page\r\n");
    } catch (const FileError&) {
        saved = false;
    }
    const int failed = fault.failed;
    fault = {};
    if (failed == 0) return NeverFailed;
    if (saved) return Saved;
    if (readRegularFile(page) != kOldPage) return PageChanged;
    return test::namesIn(folder) == std::vector<std::string> {"list.html"} ? Refused : FileLeft;
}

} // namespace

TEST(FileAccessFault, AFailedCallOfTheSaveFailsItAndKeepsTheOldPage)
{
    struct Case {
        std::string_view call;
        int error;
        bool unnamedFiles; // the page written into an unnamed file, else under a hidden name
    };
    const Case cases[] {
        {"linkat", ENOSPC, true}, {"fsync", EIO, true},  {"close", EIO, true},        {"renameat", EIO, true},
        {"fsync", EIO, false},    {"close", EIO, false}, {"renameat", ENOSPC, false},
    };
    for (const Case& c : cases) {
        test::TempTree tree;
        const auto save = [&] { return saveMeetingTheFault(tree.root(), c.call, c.error); };
        // Each in a child, since unnamed files stay refused in a process once they are.
        const int outcome = c.unnamedFiles ? test::inChild(save) : test::withoutUnnamedFiles(save);
        ASSERT_GE(outcome, 0) << c.call << ": the child did not finish";
        EXPECT_EQ(outcome, Refused) << c.call << (c.unnamedFiles ? " (unnamed file): " : " (hidden name): ")
                                    << kOutcomes[outcome];
    }
}

TEST(FileAccessFault, AnInPlaceSaveWritesOnlyThePageItChecked)
{
    test::TempTree tree;
    tree.file("list.html", kOldPage);
    fault = {"openat", EACCES, 0};
    replaceFile(tree.path("list.html"), "the new page\r\n");
    const int refusedCreations = fault.failed;
    EXPECT_GE(refusedCreations, 1);
    EXPECT_EQ(readRegularFile(tree.path("list.html")), "the new page\r\n");

    // Another file takes the page's name between the check and the open: it is left as
    // it is, and the save fails.
    tree.file("other.html", "another program's file");
    swap = {tree.path("other.html"), tree.path("list.html")};
    EXPECT_THROW(replaceFile(tree.path("list.html"), "a newer page\r\n"), FileError);
    fault = {};
    EXPECT_TRUE(swap.from.empty()) << "the save never opened the page to write it";
    EXPECT_EQ(readRegularFile(tree.path("list.html")), "another program's file");
    EXPECT_EQ(test::namesIn(tree.root()), std::vector<std::string> {"list.html"});
}

TEST(FileAccessFault, AWriteThatASignalInterruptsGoesOnWhereItStopped)
{
    const std::string newPage = "the new page\r\n" + std::string(100, 'x');
    for (const bool unnamedFiles : {true, false}) {
        test::TempTree tree;
        const auto save = [&] {
            replaceFile(tree.path("list.html"), kOldPage);
            fault = {"write", EINTR, 0};
            replaceFile(tree.path("list.html"), newPage);
            const int interruptions = fault.failed;
            fault = {};
            if (interruptions < 2) return 10;
            return readRegularFile(tree.path("list.html")) == newPage ? 0 : 11;
        };
        // 101: the save failed.
        EXPECT_EQ(unnamedFiles ? test::inChild(save) : test::withoutUnnamedFiles(save), 0)
            << (unnamedFiles ? "unnamed file" : "hidden name");
    }
}

TEST(FileAccessFault, AFileThatTakesTheHiddenNameFirstIsLeftAsItIs)
{
    test::TempTree tree;
    const int saved = test::withoutUnnamedFiles([&] {
        replaceFile(tree.path("list.html"), kOldPage);
        planted = "another program's file";
        replaceFile(tree.path("list.html"), "the new page\r\n");
        return planted.empty() ? 0 : 10;
    });
    ASSERT_EQ(saved, 0);
    EXPECT_EQ(tree.read("list.html"), "the new page\r\n");
    const std::vector<std::string> names = test::namesIn(tree.root());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].rfind(".yoriyori-", 0), 0u);
    EXPECT_EQ(tree.read(names[0]), "another program's file");
}
