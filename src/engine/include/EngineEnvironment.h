#pragma once

#include "CodePage.h"
#include "PathStyle.h"
#include "WordSortCollator.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace yoriyori {

// Platform types the environment holds, only declared: a front end passes them on
// without their headers (DirectoryLister.h, CharsetConversion.h).
class DirectoryLister;
enum class Charset;

// Reads the file at path until enough, given what was read so far, says it is enough
// (readRegularFile and its EnoughRead, FileAccess.h).
using ReadFile =
    std::function<std::string(const std::string& path, const std::function<bool(std::string_view readSoFar)>& enough)>;

// How many threads may read ahead of a run on this machine: none on one core, where
// they would only share the run's core, else one fewer than the cores the process may
// run on, at most eight.
unsigned readAheadWorkersForThisMachine();

// The system facts a run works with. The native one reads the user's locale and the
// real file system, and lets the heap grow in large steps for the workers; tests build
// one with a chosen code page, path style, listing, collation and clock.
struct EngineEnvironment {
    CodePage codePage;
    PathStyle pathStyle;
    std::shared_ptr<DirectoryLister> lister;
    WordSortCollator collator;
    // The date-time text for the page header (UTF-8), taken when writing starts.
    std::function<std::string()> dateTimeText;
    // Reads a file for its title, as far as enough asks; refuses anything but a
    // regular file. Called from several threads at once when the run reads ahead.
    ReadFile readFile;
    // The threads a run reads listings and finds titles ahead on, to begin with: more
    // join while those calls wait long. With none, the run reads everything itself.
    unsigned readAheadWorkers = readAheadWorkersForThisMachine();
    // The charset that names which are not UTF-8 are read in first when the page is
    // UTF-8: the one of the user's locale (Shift_JIS in a Japanese one); without one,
    // the bytes alone decide.
    std::optional<Charset> legacyCharset = std::nullopt;
    // Times the read-ahead workers' listings and reads, which tell when more workers
    // would help.
    std::function<std::chrono::steady_clock::time_point()> callClock = [] { return std::chrono::steady_clock::now(); };
    // When given, told whether the title workers are at rest (each of them asleep, and
    // none woken), each time that may have changed, under their lock: a test waits on it
    // to see how far they went.
    std::function<void(bool atRest)> titleWorkersAtRest = {};
    // When given, told whether the listing workers are at rest (each of them asleep, with
    // nothing for any of them to do), each time one falls asleep or wakes, under their lock.
    std::function<void(bool atRest)> listingWorkersAtRest = {};

    static EngineEnvironment native();
};

} // namespace yoriyori
