/*
 * Counts this process's threads as the entries of /proc/self/task, where Linux keeps one per
 * thread.
 */
#include "ThreadCount.h"

#include <filesystem>

namespace yoriyori::test {

int threadsOfThisProcess()
{
    int count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

} // namespace yoriyori::test
