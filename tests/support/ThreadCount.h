#pragma once

namespace yoriyori::test {

// The threads this process has now, as the system counts them.
int threadsOfThisProcess();

} // namespace yoriyori::test
