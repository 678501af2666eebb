#include "ConsoleEndGuard_win32.h"
#include "TempTree.h"
#include "WidePath_win32.h"

#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

constexpr const char* kTemporary = "page.html.yoriyori-tmp";

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Writes into the guarded file, as the save does while the event comes.
bool writeHalfAPage(HANDLE file)
{
    DWORD written = 0;
    return WriteFile(file, "half a page", 11, &written, nullptr) && written == 11;
}

// A handler of the test's own, registered before the guard's and so called after it:
// it tells that the event came through and keeps the test's process alive.
HANDLE eventCameThrough = nullptr;

BOOL WINAPI keepTheTestRunning(DWORD)
{
    SetEvent(eventCameThrough);
    return TRUE;
}

} // namespace

TEST(ConsoleEndGuard, WhileItLivesAConsoleEventRemovesTheFileAndLetsTheProcessEnd)
{
    test::TempTree tree;
    const std::wstring temporary = widePath(tree.path(kTemporary));
    HANDLE held = INVALID_HANDLE_VALUE;
    {
        const ConsoleEndGuard guard(temporary);
        held = guard.createFile();
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        ASSERT_TRUE(writeHalfAPage(held));
        for (const DWORD event :
             {CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT, CTRL_LOGOFF_EVENT, CTRL_SHUTDOWN_EVENT})
            EXPECT_FALSE(removeGuardedFileOnConsoleEnd(event)) << "event " << event << " was not passed on";
    }
    // Removed while it was being written, it goes as its writer lets go of it.
    CloseHandle(held);
    EXPECT_FALSE(exists(temporary));

    // Once the guard is gone, an event leaves a file of that name alone.
    tree.file(kTemporary, "the next save's");
    EXPECT_FALSE(removeGuardedFileOnConsoleEnd(CTRL_C_EVENT));
    EXPECT_EQ(tree.read(kTemporary), "the next save's");
}

TEST(ConsoleEndGuard, ARealCtrlCReachesTheGuard)
{
    // The event goes to every process of the console: this one's own console only.
    FreeConsole();
    if (!AllocConsole()) GTEST_SKIP() << "no console can be made here (error " << GetLastError() << ")";
    test::TempTree tree;
    const std::wstring temporary = widePath(tree.path(kTemporary));
    eventCameThrough = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(eventCameThrough, nullptr);
    // Ctrl-C as it is by default, whatever the test was started with.
    ASSERT_TRUE(SetConsoleCtrlHandler(nullptr, FALSE));
    ASSERT_TRUE(SetConsoleCtrlHandler(keepTheTestRunning, TRUE));
    DWORD waited = WAIT_FAILED;
    HANDLE held = INVALID_HANDLE_VALUE;
    {
        const ConsoleEndGuard guard(temporary);
        held = guard.createFile();
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        ASSERT_TRUE(writeHalfAPage(held));
        if (GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) waited = WaitForSingleObject(eventCameThrough, 60000);
    }
    CloseHandle(held);
    SetConsoleCtrlHandler(keepTheTestRunning, FALSE);
    CloseHandle(eventCameThrough);
    FreeConsole();
    if (waited != WAIT_OBJECT_0) GTEST_SKIP() << "the console delivered no Ctrl-C here";
    EXPECT_FALSE(exists(temporary));
}
