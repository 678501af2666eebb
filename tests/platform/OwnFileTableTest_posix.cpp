#include "OwnFileTable.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace yoriyori;

// What the thread opens and closes after the call is in its own table alone.
TEST(OwnFileTable, WhatAThreadOpensAndClosesIsItsOwn)
{
    const int before = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(before, 0);
    int opened = -1;
    bool own = false;
    std::thread thread([&] {
        own = useOwnFileTable();
        if (!own) return;
        opened = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(before);
    });
    thread.join();
    if (!own) {
        ::close(before);
        GTEST_SKIP() << "the system refuses a thread a table of its own here";
    }
    ASSERT_GE(opened, 0);
    // Closed by the thread, still open here; opened by it, gone with its table.
    EXPECT_NE(::fcntl(before, F_GETFD), -1);
    EXPECT_EQ(::fcntl(opened, F_GETFD), -1);
    ::close(before);
}
