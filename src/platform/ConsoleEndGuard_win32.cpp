#include "ConsoleEndGuard_win32.h"

#include <atomic>
#include <mutex>
#include <utility>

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

ConsoleEndGuard::ConsoleEndGuard(std::wstring path) : path_(std::move(path))
{
    oneAtATime.lock();
    // A path too long for the system is never created, so there is nothing to guard.
    if (path_.size() < std::size(guardedPath)) {
        path_.copy(guardedPath, path_.size());
        guardedPath[path_.size()] = L'\0';
        armed.store(true);
    }
    SetConsoleCtrlHandler(removeGuardedFileOnConsoleEnd, TRUE);
}

HANDLE ConsoleEndGuard::createFile() const
{
    return CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

ConsoleEndGuard::~ConsoleEndGuard()
{
    armed.store(false);
    SetConsoleCtrlHandler(removeGuardedFileOnConsoleEnd, FALSE);
    oneAtATime.unlock();
}

} // namespace yoriyori
