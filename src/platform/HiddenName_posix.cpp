#include "HiddenName_posix.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <random>
#include <unistd.h>

namespace yoriyori {

namespace {

constexpr int kSignals[] = {SIGHUP, SIGINT, SIGTERM};
constexpr char kPrefix[] = ".yoriyori-";
constexpr std::size_t kRandomLetters = 6;
constexpr std::size_t kSignalCount = std::size(kSignals);

// What the signal handler reads: plain memory, set before the handler is installed
// or while it is armed, so that the handler needs neither allocation nor locks.
std::mutex oneAtATime;
int armedFolder = -1;
char armedName[sizeof kPrefix + kRandomLetters];
std::atomic<bool> armed {false};
struct sigaction previous[kSignalCount];
bool replaced[kSignalCount];

extern "C" void removeArmedFileAndStop(int signal)
{
    const int savedErrno = errno;
    if (armed.load()) ::unlinkat(armedFolder, armedName, 0);
    // Back to ending the process, and once more: blocked while this handler runs, the
    // signal is delivered as soon as the handler returns.
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == signal) ::sigaction(signal, &previous[i], nullptr);
    ::raise(signal);
    errno = savedErrno;
}

std::string randomLetters()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string letters(kRandomLetters, ' ');
    for (char& c : letters) c = kLetters[pick(device)];
    return letters;
}

} // namespace

HiddenName::HiddenName(int folder)
{
    oneAtATime.lock();
    armedFolder = folder;
    struct sigaction removing {};
    removing.sa_handler = removeArmedFileAndStop;
    removing.sa_flags = SA_RESTART;
    sigemptyset(&removing.sa_mask);
    for (int signal : kSignals) sigaddset(&removing.sa_mask, signal);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        ::sigaction(kSignals[i], nullptr, &previous[i]);
        // Only a signal that would end the process: one it ignores or handles itself
        // is left to it, and the page is then renamed into place as usual.
        replaced[i] = (previous[i].sa_flags & SA_SIGINFO) == 0 && previous[i].sa_handler == SIG_DFL;
        if (replaced[i]) ::sigaction(kSignals[i], &removing, nullptr);
    }
}

HiddenName::~HiddenName()
{
    armed.store(false);
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (replaced[i]) ::sigaction(kSignals[i], &previous[i], nullptr);
    oneAtATime.unlock();
}

const std::string& HiddenName::create(const std::function<bool(const std::string&)>& make)
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name_ = kPrefix + randomLetters();
        // Armed before the file exists, so that no moment is left where it exists
        // unarmed; a name that was taken belongs to another such file.
        armed.store(false);
        std::memcpy(armedName, name_.c_str(), sizeof armedName);
        armed.store(true);
        if (make(name_)) return name_;
        armed.store(false);
        if (errno != EEXIST) break;
    }
    name_.clear();
    return name_;
}

} // namespace yoriyori
