#pragma once

namespace yoriyori {

// Gives the calling thread a table of open files of its own, a copy of the process's,
// so that what it then opens and closes takes no lock the other threads take. The
// workers open and close one file or folder per call, each only its own; on a shared
// table every open and close of many threads queues on the table's one lock, a tenth
// of the CPU time of a page with titles. A file open at the call stays open for the
// thread until it ends.
//
// Linux: unshare(CLONE_FILES); where the system refuses (a container's filter of
// system calls may), the thread keeps the shared table. Windows: nothing; a process has
// one handle table there. True when the thread now has a table of its own.
bool useOwnFileTable();

} // namespace yoriyori
