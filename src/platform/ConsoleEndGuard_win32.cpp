#include "ConsoleEndGuard_win32.h"

#include <atomic>
#include <mutex>

namespace yoriyori {

namespace {

// What the handler reads: plain memory, set before the handler is registered, so that
// it needs neither allocation nor locks. The longest wide path the system takes.
std::mutex oneAtATime;
wchar_t guardedPath[32768];
std::atomic<bool> armed {false};

} // namespace

BOOL WINAPI removeGuardedFileOnConsoleEnd(DWORD)
{
    if (armed.load()) DeleteFileW(guardedPath);
    return FALSE;
}

ConsoleEndGuard::ConsoleEndGuard(const std::wstring& path)
{
    oneAtATime.lock();
    // A path too long for the system is never created, so there is nothing to guard.
    if (path.size() < std::size(guardedPath)) {
        path.copy(guardedPath, path.size());
        guardedPath[path.size()] = L'\0';
        armed.store(true);
    }
    SetConsoleCtrlHandler(removeGuardedFileOnConsoleEnd, TRUE);
}

ConsoleEndGuard::~ConsoleEndGuard()
{
    armed.store(false);
    SetConsoleCtrlHandler(removeGuardedFileOnConsoleEnd, FALSE);
    oneAtATime.unlock();
}

} // namespace yoriyori
