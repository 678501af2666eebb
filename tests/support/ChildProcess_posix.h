#pragma once

#include <string>
#include <vector>

namespace yoriyori::test {

// What a finished program gave: its exit status (-1 when it did not exit normally)
// and what it wrote to each stream.
struct ProgramResult {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// A standard stream the child cannot write to: closed, a pipe whose reader has gone,
// or /dev/full (a full disk).
enum class StreamFault { None, Closed, ReaderGone, Full };

struct ProgramRun {
    std::vector<std::string> args; // the program first
    std::string workingFolder;
    // NAME=value entries added to the environment.
    std::vector<std::string> environment;
    // Standard error on a terminal (a pseudo-terminal whose output lands in err)
    // instead of a pipe.
    bool errorsOnTerminal = false;
    // Given in place of the captured stream (which then stays empty).
    StreamFault outputFault = StreamFault::None;
    StreamFault errorsFault = StreamFault::None;
    // The child's limit of open files, soft and hard, so that it cannot raise it; 0 for
    // the parent's.
    unsigned openFileLimit = 0;
    // The child may run on one core only, so that the tool starts no workers.
    bool oneCore = false;
};

ProgramResult runProgram(const ProgramRun& run);

// A UTF-8 locale whose messages are Japanese: what ProgramRun::environment gives a child
// whose Japanese texts a test reads.
inline const std::vector<std::string> kUtf8JapaneseMessages {"LC_ALL=", "LANG=C.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"};
// The system's reason for an error number as such a child gives it: in Japanese where the
// C library has the Japanese locale, else as the C locale says it.
std::string reasonUnderJapaneseMessages(int error);
// The same for a child whose messages are English: the C library's own text.
std::string reasonInEnglish(int error);

} // namespace yoriyori::test
