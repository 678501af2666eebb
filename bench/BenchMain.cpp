// linkpage-bench: the engine's speed on generated trees, beside a plain readdir walk,
// find, fd, tree -H and a grep pipeline, behind a delay as of a network share and on
// two cores; the CPU time its workers cost; and the window's whole run; in one run.
#include "BusyCores.h"
#include "ColdDisk.h"
#include "LatencyEnvironment.h"
#include "LinkPageRun.h"
#include "QuietHost.h"
#include "Spawn.h"
#include "TreeGenerator.h"
#include "walk/FileCollector.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

using namespace yoriyori;
using bench::spawnAndWait;
using bench::Spawned;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRepeats = 5;
// The runs behind a delay are slow and wander little.
constexpr int kLatencyRepeats = 3;
// A run on a cold disk takes seconds for the engine and up to tens of seconds for the
// grep pipeline and tree -H.
constexpr int kColdRepeats = 3;
constexpr std::chrono::microseconds kLatency(200);

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The CPU time of this process so far, of all its threads, user and system.
double cpuSecondsOfThisProcess()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Limits this process, and the threads it starts later, to the first two of its cores.
void runOnTwoCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) std::perror("sched_getaffinity");
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &two);
    if (::sched_setaffinity(0, sizeof two, &two) != 0) std::perror("sched_setaffinity");
}

// The physical floor: every directory read once, no name looked at.
std::size_t readdirWalk(const std::string& dir)
{
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    std::vector<std::string> subdirs;
    std::size_t entries = 0;
    while (const dirent* e = ::readdir(d)) {
        ++entries;
        if (e->d_type == DT_DIR && std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            subdirs.push_back(dir + e->d_name + "/");
    }
    ::closedir(d);
    for (const auto& sub : subdirs) entries += readdirWalk(sub);
    return entries;
}

// The high-water mark of this process's memory. Unlike the rusage of a spawned child,
// it does not count the memory of the parent before the exec.
double peakMiBOfThisProcess()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    double kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::strtod(line + 6, nullptr);
    std::fclose(status);
    return kib / 1024.0;
}

// Runs one measured step in this process and prints its wall time in seconds, its peak
// memory and its CPU time. Every step reads ahead as the window's run does, except the
// "-serial" ones, the same runs with nothing read ahead. A step ending in "@2" runs on
// two cores with the workers the engine takes there.
int childMain(std::string mode, const std::string& tree, const std::string& out)
{
    EngineEnvironment env = EngineEnvironment::native();
    if (mode.ends_with("@2")) {
        mode.resize(mode.size() - 2);
        runOnTwoCores();
        // The engine counts the cores of the process's affinity, as on a two-core machine.
        env.readAheadWorkers = readAheadWorkersForThisMachine();
    }
    const bool delayed = mode.starts_with("latency");
    if (delayed) bench::addLatency(env, kLatency);
    if (mode.ends_with("-serial")) {
        mode.resize(mode.size() - std::strlen("-serial"));
        env.readAheadWorkers = 0;
    }
    QuietHost host(mode.starts_with("titles") || delayed);
    // The collected groups outlive the timing: a run frees them beside its save.
    std::vector<FileGroup> groups;
    const double cpuAtStart = cpuSecondsOfThisProcess();
    const auto start = Clock::now();
    if (mode == "floor") {
        readdirWalk(tree + "/");
    } else if (mode == "collect") {
        FileCollector(host, env).collect(tree + "/", groups);
    } else {
        runLinkPage(host, env, tree, out + "/");
    }
    const double seconds = secondsSince(start);
    std::printf("%.6f %.1f %.6f\n", seconds, peakMiBOfThisProcess(), cpuSecondsOfThisProcess() - cpuAtStart);
    return 0;
}

struct Sample {
    double seconds = 0;
    double peakMiB = 0;
    double cpuSeconds = 0;
};

// The median of the samples, of the wall time and of the CPU time each; the peak memory
// is the largest seen.
Sample median(std::vector<Sample> samples)
{
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end(),
                     [](const Sample& a, const Sample& b) { return a.cpuSeconds < b.cpuSeconds; });
    const double cpuSeconds = middle->cpuSeconds;
    std::nth_element(samples.begin(), middle, samples.end(),
                     [](const Sample& a, const Sample& b) { return a.seconds < b.seconds; });
    Sample m = *middle;
    m.cpuSeconds = cpuSeconds;
    for (const Sample& s : samples) m.peakMiB = std::max(m.peakMiB, s.peakMiB);
    return m;
}

// One measured figure: where its median goes and one run of it.
struct Step {
    Sample* median;
    std::function<Sample()> run;
};

// Runs the steps in turns, one run of each per round, warmUps rounds and then repeats
// rounds, and keeps each step's median. Every figure is thus sampled in the same minutes
// as the figures it is compared with, so a load that comes and goes on the machine
// weighs on both sides of a ratio alike.
void inTurns(const std::vector<Step>& steps, int repeats = kRepeats, int warmUps = 1)
{
    for (int i = 0; i < warmUps; ++i)
        for (const Step& step : steps) step.run();
    std::vector<std::vector<Sample>> samples(steps.size());
    for (int i = 0; i < repeats; ++i)
        for (std::size_t s = 0; s < steps.size(); ++s) samples[s].push_back(steps[s].run());
    for (std::size_t s = 0; s < steps.size(); ++s) *steps[s].median = median(std::move(samples[s]));
}

struct SizeResult {
    std::size_t entries = 0;
    std::size_t files = 0;
    Sample floor, collect, find, fd, page, tree, titles, grep, latencySerial, latency, window, titlesSerial, floorOnTwo,
        collectOnTwo;
    double pageMiB = 0;
};

// The large tree read from a disk with nothing of it in memory; empty with the reason
// when the bench cannot set that up here.
struct ColdResult {
    std::string whyNot;
    Sample floor, collect, fd, find, titles, grep, tree;
};

// The large tree with every core taken by spinning threads.
struct BusyResult {
    unsigned cores = 0;
    Sample collect, collectSerial, titles, titlesSerial, grep;
};

std::string self() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// A program built beside this one.
std::string sibling(const char* name) { return (std::filesystem::path(self()).parent_path() / name).string(); }

Sample shell(const std::string& command) { return {spawnAndWait({"/bin/sh", "-c", command}).seconds, 0}; }

// One run of a measured step in a child process, which times the step itself, leaving
// out its start-up.
Sample engineRun(const char* mode, const std::string& tree, const std::string& out)
{
    const Spawned run = spawnAndWait({self(), "--child", mode, tree, out});
    char* peak = nullptr;
    char* cpu = nullptr;
    const double seconds = std::strtod(run.output.c_str(), &peak);
    const double peakMiB = std::strtod(peak, &cpu);
    return Sample {seconds, peakMiB, std::strtod(cpu, nullptr)};
}

// The other tools' commands for the same names as the collection's.
std::string quoted(const std::string& path) { return "'" + path + "'"; }
std::string findCommand(const std::string& tree)
{
    return "find " + quoted(tree) + " -iname '*.htm*' -o -iname '*.cgi*' >/dev/null";
}
// Hidden files and ignore files count as for find; fd walks with a thread per core.
std::string fdCommand(const std::string& tree)
{
    return "fdfind -u -i -g '*.{htm*,cgi*}' " + quoted(tree) + " >/dev/null";
}
std::string treeCommand(const std::string& tree, const std::string& out)
{
    return "cd " + quoted(out) + " && tree -H . -P '*.htm*|*.cgi*' --matchdirs -o tree.html " + quoted(tree) +
           " >/dev/null";
}
std::string grepCommand(const std::string& tree)
{
    return "find " + quoted(tree) +
           " \\( -iname '*.htm*' -o -iname '*.cgi*' \\) -print0 | xargs -0 grep -m1 -h -o "
           "'<title>.*</title>' >/dev/null";
}

SizeResult measure(const std::string& work, const std::string& name, const bench::TreeShape& shape)
{
    const std::string tree = work + "/" + name;
    const std::string out = work + "/out-" + name;
    std::filesystem::create_directories(out);
    const bench::TreeFacts facts = bench::cachedTree(tree, shape);

    SizeResult r;
    r.files = facts.files;
    r.entries = facts.files + facts.folders;
    auto engine = [&](const char* mode) { return [&tree, &out, mode] { return engineRun(mode, tree, out); }; };
    auto command = [](std::string line) { return [line = std::move(line)] { return shell(line); }; };
    // The window times its run itself, from the Generate click to the filled list.
    auto window = [&] {
        const Spawned run = spawnAndWait({sibling("linkpage-window-bench"), tree, out}, "QT_QPA_PLATFORM=offscreen");
        return Sample {std::strtod(run.output.c_str(), nullptr), 0, 0};
    };
    std::fprintf(stderr, "measuring %s...\n", name.c_str());
    // The page with titles is the last to write list.html in a round, for its size.
    inTurns({{&r.floor, engine("floor")},
             {&r.collect, engine("collect")},
             {&r.floorOnTwo, engine("floor@2")},
             {&r.collectOnTwo, engine("collect@2")},
             {&r.page, engine("page")},
             {&r.window, window},
             {&r.titlesSerial, engine("titles-serial")},
             {&r.titles, engine("titles")},
             {&r.find, command(findCommand(tree))},
             {&r.fd, command(fdCommand(tree))},
             {&r.tree, command(treeCommand(tree, out))},
             {&r.grep, command(grepCommand(tree))}});
    r.pageMiB = static_cast<double>(std::filesystem::file_size(out + "/list.html")) / (1 << 20);
    inTurns({{&r.latencySerial, engine("latency-serial")}, {&r.latency, engine("latency")}}, kLatencyRepeats);
    return r;
}

// Each run on the image mounted afresh, so with no warm-up, and fewer rounds, as a cold
// run takes seconds.
ColdResult measureCold(const std::string& work, const std::string& tree)
{
    ColdResult r;
    const std::unique_ptr<bench::ColdDisk> disk = bench::ColdDisk::attach(work, tree, r.whyNot);
    if (!disk) return r;
    const std::string cold = disk->root();
    const std::string out = work + "/out-cold";
    std::filesystem::create_directories(out);
    std::fprintf(stderr, "measuring cold...\n");
    auto afresh = [&](std::function<Sample()> run) {
        return [&disk, &cold, run = std::move(run)] {
            if (!disk->remount()) std::fprintf(stderr, "remounting %s failed\n", cold.c_str());
            return run();
        };
    };
    auto engine = [&](const char* mode) { return afresh([&cold, &out, mode] { return engineRun(mode, cold, out); }); };
    auto command = [&](std::string line) { return afresh([line = std::move(line)] { return shell(line); }); };
    inTurns({{&r.floor, engine("floor")},
             {&r.collect, engine("collect")},
             {&r.fd, command(fdCommand(cold))},
             {&r.find, command(findCommand(cold))},
             {&r.titles, engine("titles")},
             {&r.grep, command(grepCommand(cold))},
             {&r.tree, command(treeCommand(cold, out))}},
            kColdRepeats, 0);
    return r;
}

// Every figure with the cores taken from the first warm-up to the last run, and freed after.
BusyResult measureBusy(const std::string& work, const std::string& tree)
{
    BusyResult r;
    const std::string out = work + "/out-busy";
    std::filesystem::create_directories(out);
    std::fprintf(stderr, "measuring busy...\n");
    auto engine = [&](const char* mode) { return [&tree, &out, mode] { return engineRun(mode, tree, out); }; };
    const bench::BusyCores spinning;
    r.cores = spinning.cores();
    inTurns({{&r.collect, engine("collect")},
             {&r.collectSerial, engine("collect-serial")},
             {&r.titles, engine("titles")},
             {&r.titlesSerial, engine("titles-serial")},
             {&r.grep, [&] { return shell(grepCommand(tree)); }}});
    return r;
}

void printRow(const char* what, const Sample& small, const Sample& large, double Sample::*time = &Sample::seconds)
{
    char peak[16] = "-";
    if (large.peakMiB > 0) std::snprintf(peak, sizeof peak, "%.1f", large.peakMiB);
    std::printf("| %-34s | %10.1f | %10.1f | %8s |\n", what, small.*time * 1000, large.*time * 1000, peak);
}

// A row measured on the large tree only.
void printLargeRow(const char* what, const Sample& large)
{
    char peak[16] = "-";
    if (large.peakMiB > 0) std::snprintf(peak, sizeof peak, "%.1f", large.peakMiB);
    std::printf("| %-34s | %10s | %10.1f | %8s |\n", what, "-", large.seconds * 1000, peak);
}

// A ratio, or n/a where its figures were not measured.
std::string ratio(double part, double whole)
{
    if (part <= 0 || whole <= 0) return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", part / whole);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) return childMain(argv[2], argv[3], argv[4]);

    // --keep leaves the trees in place, and a later run with --keep uses them again.
    const bool keep = argc > 1 && std::strcmp(argv[1], "--keep") == 0;
    const std::string work =
        argc > 1 + keep ? argv[1 + keep] : (std::filesystem::temp_directory_path() / "linkpage-bench").string();
    if (!keep) std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);

    const auto benchStarts = Clock::now();
    const SizeResult small = measure(work, "small", {20000, 0});
    const SizeResult large = measure(work, "large", {200000, 20});
    std::string pump =
        spawnAndWait({sibling("linkpage-pump-bench"), work + "/large"}, "QT_QPA_PLATFORM=offscreen").output;
    while (!pump.empty() && pump.back() == '\n') pump.pop_back();
    pump = pump.substr(pump.rfind('\n') + 1);
    const ColdResult cold = measureCold(work, work + "/large");
    const BusyResult busy = measureBusy(work, work + "/large");

    std::printf("| %-34s | %10s | %10s | %8s |\n", "median of 5 runs", "20k (ms)", "200k (ms)", "peak MiB");
    std::printf("|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(10, '-').c_str());
    printRow("readdir walk (floor)", small.floor, large.floor);
    printRow("collection (HTML kind)", small.collect, large.collect);
    printRow("find -iname", small.find, large.find);
    printRow("fd -g, same names", small.fd, large.fd);
    printRow("collection + page", small.page, large.page);
    printRow("tree -H", small.tree, large.tree);
    printRow("collection + page with titles", small.titles, large.titles);
    printRow("find | xargs grep title", small.grep, large.grep);
    printRow("titles, 0.2 ms latency, serial", small.latencySerial, large.latencySerial);
    printRow("titles, 0.2 ms latency, read ahead", small.latency, large.latency);
    printRow("window: Generate to page, titles", small.window, large.window);
    printRow("CPU: page with titles, read ahead", small.titles, large.titles, &Sample::cpuSeconds);
    printRow("CPU: page with titles, no workers", small.titlesSerial, large.titlesSerial, &Sample::cpuSeconds);
    printRow("two cores: readdir walk (floor)", small.floorOnTwo, large.floorOnTwo);
    printRow("two cores: collection", small.collectOnTwo, large.collectOnTwo);
    if (cold.whyNot.empty()) {
        printLargeRow("cold: readdir walk (floor)", cold.floor);
        printLargeRow("cold: collection (HTML kind)", cold.collect);
        printLargeRow("cold: fd -g, same names", cold.fd);
        printLargeRow("cold: find -iname", cold.find);
        printLargeRow("cold: page with titles", cold.titles);
        printLargeRow("cold: find | xargs grep title", cold.grep);
        printLargeRow("cold: tree -H", cold.tree);
    }
    printLargeRow("busy: collection, read ahead", busy.collect);
    printLargeRow("busy: collection, no workers", busy.collectSerial);
    printLargeRow("busy: page with titles, read ahead", busy.titles);
    printLargeRow("busy: page with titles, no workers", busy.titlesSerial);
    printLargeRow("busy: find | xargs grep title", busy.grep);
    const double perEntrySmall = small.collect.seconds / static_cast<double>(small.entries) * 1e9;
    const double perEntryLarge = large.collect.seconds / static_cast<double>(large.entries) * 1e9;
    std::printf("\nentries: %zu and %zu; collection per entry: %.0f ns and %.0f ns; page: %.1f MiB\n", small.entries,
                large.entries, perEntrySmall, perEntryLarge, large.pageMiB);
    if (cold.whyNot.empty())
        std::printf("cold: median of %d runs, each on the tree's ext4 image mounted afresh (loop device, direct "
                    "I/O)\n",
                    kColdRepeats);
    else
        std::printf("cold: skipped, as %s\n", cold.whyNot.c_str());
    std::printf("busy: %u spinning threads, one on each core, beside each run\n", busy.cores);
    // The workers must not cost time when the cores are taken, in the collection or with titles.
    const double busyWorkers =
        std::max(busy.collect.seconds / busy.collectSerial.seconds, busy.titles.seconds / busy.titlesSerial.seconds);
    std::printf(
        "ratios: collect/floor=%.2f collect/find=%.2f collect/fd=%.2f page/tree=%.2f titles/grep=%.2f "
        "latency=%.2f window=%.2f cpu=%.2f growth=%.2f peakMiB=%.1f pump=%s collect/floor@2=%.2f "
        "cold:collect/fd=%s cold:collect/find=%s cold:titles/grep=%s busy:workers/serial=%.2f "
        "busy:titles/grep=%.2f\n",
        large.collect.seconds / large.floor.seconds, large.collect.seconds / large.find.seconds,
        large.collect.seconds / large.fd.seconds, large.page.seconds / large.tree.seconds,
        large.titles.seconds / large.grep.seconds, large.latency.seconds / large.latencySerial.seconds,
        large.window.seconds / large.titles.seconds, large.titles.cpuSeconds / large.titlesSerial.cpuSeconds,
        perEntryLarge / perEntrySmall, large.titles.peakMiB, pump.empty() ? "n/a" : pump.c_str(),
        large.collectOnTwo.seconds / large.floorOnTwo.seconds, ratio(cold.collect.seconds, cold.fd.seconds).c_str(),
        ratio(cold.collect.seconds, cold.find.seconds).c_str(), ratio(cold.titles.seconds, cold.grep.seconds).c_str(),
        busyWorkers, busy.titles.seconds / busy.grep.seconds);
    std::printf("bench: %.0f s\n", secondsSince(benchStarts));
    if (!keep) std::filesystem::remove_all(work);
    return 0;
}
