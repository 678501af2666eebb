/*
 * Counts this process's threads by walking a system-wide snapshot, or returns -1 when none can be
 * taken.
 */
#include "ThreadCount.h"

#include <windows.h>
#include <tlhelp32.h>

namespace yoriyori::test {

int threadsOfThisProcess()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    int count = 0;
    THREADENTRY32 entry {};
    // Thread32First fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    const DWORD self = GetCurrentProcessId();
    // The snapshot holds the threads of all processes, hence the comparison of owners.
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == self) ++count;
    CloseHandle(snapshot);
    return count;
}

} // namespace yoriyori::test
