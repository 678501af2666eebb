#pragma once

#include <string>
#include <windows.h>

namespace yoriyori {

// For the moment the save's temporary file exists: while a ConsoleEndGuard lives, a
// console event that ends the process (Ctrl-C, Ctrl-Break, closing the console, logging
// off, shutting down) first removes the file at path, then lets the process end as it
// would. The file is to be opened with FILE_SHARE_DELETE, so that the removal also
// reaches it while it is being written; it then goes when its handle closes. One lives
// at a time; others wait for it.
class ConsoleEndGuard {
public:
    // path: the wide path of the file, as the file calls take it.
    explicit ConsoleEndGuard(const std::wstring& path);
    ~ConsoleEndGuard();
    ConsoleEndGuard(const ConsoleEndGuard&) = delete;
    ConsoleEndGuard& operator=(const ConsoleEndGuard&) = delete;
};

// What the system calls, on a thread of its own, for a console event while a guard
// lives: removes the guarded file and passes the event on (FALSE), so that the
// process ends. Declared for the tests, which call it as the system would.
BOOL WINAPI removeGuardedFileOnConsoleEnd(DWORD event);

} // namespace yoriyori
