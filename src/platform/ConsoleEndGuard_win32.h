#pragma once

#include <string>
#include <windows.h>

namespace yoriyori {

// For the moment the save's temporary file exists: while a ConsoleEndGuard lives, a
// console event that ends the process (Ctrl-C, Ctrl-Break, closing the console, logging
// off, shutting down) first removes the file at path, then lets the process end as it
// would. One lives at a time; others wait for it.
class ConsoleEndGuard {
public:
    // path: the wide path of the file, as the file calls take it.
    explicit ConsoleEndGuard(std::wstring path);
    ~ConsoleEndGuard();
    ConsoleEndGuard(const ConsoleEndGuard&) = delete;
    ConsoleEndGuard& operator=(const ConsoleEndGuard&) = delete;

    // Creates the file, or empties it, for writing, open to no one else but to the
    // guard's removal, which so reaches it while it is written: it then goes when its
    // handle closes. INVALID_HANDLE_VALUE when it cannot be created (GetLastError).
    HANDLE createFile() const;

private:
    std::wstring path_;
};

// What the system calls, on a thread of its own, for a console event while a guard
// lives: removes the guarded file and passes the event on (FALSE), so that the
// process ends. Declared for the tests, which call it as the system would.
BOOL WINAPI removeGuardedFileOnConsoleEnd(DWORD event);

} // namespace yoriyori
