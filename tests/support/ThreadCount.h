#pragma once

namespace yoriyori::test {

// The threads this process has now, as the system counts them.
int threadsOfThisProcess();

// The threads this process has once no more than `expected` are left, or after a few
// seconds, whichever comes first. A joined thread may still be counted for a moment: the
// join returns when the thread has let go of its stack, before the system removes it.
int threadsOfThisProcessOnceAtMost(int expected);

} // namespace yoriyori::test
