/*
 * Creates a HiddenName in a child process for each pairing of a signal disposition with SIGHUP,
 * SIGINT and SIGTERM, and raises the signal while the name is still being created. The child
 * reports through its return code: 0 for a clean pass, 10 to 13 for the step that failed. The
 * parent expects -1 instead where the signal must end the process, then counts the names left in
 * the folder. Each pass has a fresh tree, so that count is 0 or 1.
 */
#include "FolderNames.h"
#include "HiddenName_posix.h"
#include "Isolated_posix.h"
#include "TempTree.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

using namespace yoriyori;

namespace {

// Written in a signal handler on one thread and polled on another, so it has to be atomic; a plain
// bool would be a data race.
std::atomic<bool> ownHandlerRan {false};

extern "C" void ownHandler(int) { ownHandlerRan.store(true); }

// Asks once more after the deadline, so a condition that came true during the last sleep still
// counts.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds most)
{
    const auto until = std::chrono::steady_clock::now() + most;
    while (!done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

} // namespace

TEST(HiddenName, ASignalThatWouldEndTheProcessRemovesTheFileWhicheverThreadItReaches)
{
    struct Case {
        const char* what;
        void (*disposition)(int);
        bool ends;
    };
    for (const Case& c : {Case {"by default", SIG_DFL, true}, Case {"ignored", SIG_IGN, false},
                          Case {"handled by the process", ownHandler, false}}) {
        for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
            test::TempTree tree;
            const int result = test::inChild([&] {
                struct sigaction action {};
                // Installed before the HiddenName exists, so the object meets the disposition as
                // one the process already had.
                action.sa_handler = c.disposition;
                sigemptyset(&action.sa_mask);
                if (::sigaction(signal, &action, nullptr) != 0) return 10;
                // The signal is sent to the process while this thread blocks it, so that it
                // reaches the other one, as it may reach a worker of a run.
                std::atomic<bool> stop {false};
                // Started before the mask below changes: a new thread inherits its creator's mask,
                // so one started later would block the signal too and none could take it.
                std::thread other([&stop] {
                    while (!stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                });
                sigset_t blocked;
                sigemptyset(&blocked);
                sigaddset(&blocked, signal);
                ::pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
                int code = 0;
                const int folder = ::open(tree.root().c_str(), O_PATH | O_DIRECTORY);
                if (folder < 0) return 13;
                {
                    HiddenName hidden(folder);
                    // O_EXCL turns down a candidate that already exists. The signal goes out once
                    // the file is on disk but before create has returned, the earliest moment at
                    // which a file could be left behind.
                    const std::string& name = hidden.create([signal, folder](const std::string& candidate) {
                        const int fd = ::openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                        if (fd < 0) return false;
                        ::close(fd);
                        return ::kill(::getpid(), signal) == 0;
                    });
                    if (name.empty()) code = 11;
                    // Ended, the process never gets past this wait; handled, the handler
                    // has run by its end; ignored, nothing happens meanwhile.
                    if (!waitFor([] { return ownHandlerRan.load(); }, std::chrono::milliseconds(c.ends ? 5000 : 300)) &&
                        c.disposition == ownHandler)
                        code = 12;
                }
                // The other thread runs until the HiddenName is gone, so a thread that can take
                // the signal is there for the object's whole life.
                stop.store(true);
                other.join();
                return code;
            });
            const std::string what = std::string(c.what) + ", signal " + std::to_string(signal);
            EXPECT_EQ(result, c.ends ? -1 : 0) << what;
            // Left to the process, the file is its own to rename or remove.
            EXPECT_EQ(test::namesIn(tree.root()).size(), c.ends ? 0u : 1u) << what;
        }
    }
}
