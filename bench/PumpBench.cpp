// linkpage-pump-bench TREE: what the real window pump adds to a collection. Prints
// the median times and, last, the ratio with the pump over without.

// The engine's own header before Qt's, whose macro "slots" would rewrite its names.
#include "walk/FileCollector.h"

#include "DispatchPacing.h"
#include "MainFormUt.h"
#include "QtDesktop.h"
#include "QuietHost.h"
#include "YoriyoriApplication.h"

#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace yoriyori;

namespace {

struct Medians {
    double first = 0;
    double second = 0;
};

// The median seconds of five runs of each after a warm-up of each, the two in turns, so
// that a load that comes and goes on the machine weighs on both alike.
Medians medianSecondsInTurns(const std::function<void()>& first, const std::function<void()>& second)
{
    first();
    second();
    std::vector<double> firstTimes, secondTimes;
    const auto timed = [](const std::function<void()>& run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < 5; ++i) {
        firstTimes.push_back(timed(first));
        secondTimes.push_back(timed(second));
    }
    std::sort(firstTimes.begin(), firstTimes.end());
    std::sort(secondTimes.begin(), secondTimes.end());
    return {firstTimes[2], secondTimes[2]};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: linkpage-pump-bench TREE\n");
        return 2;
    }
    const std::string tree = std::string(argv[1]) + "/";
    int qtArgc = 1;
    YoriyoriApplication app(qtArgc, argv);
    QtDesktop desktop(QStringLiteral("bench"));
    TForm1 form(desktop, EngineEnvironment::native());
    form.show();
    QApplication::processEvents();

    // The walk as the window makes it: the pumps let the shown window handle its events
    // at the window's pace.
    struct PumpingHost : QuietHost {
        explicit PumpingHost(Desktop& desktop) : desktop_(desktop) {}
        void processMessages() override { pump(&Desktop::processMessages); }
        void processMessagesWithoutInput() override { pump(&Desktop::processMessagesWithoutInput); }
        void pump(void (Desktop::*dispatch)())
        {
            if (!pacing_.due()) return;
            QElapsedTimer dispatching;
            dispatching.start();
            (desktop_.*dispatch)();
            pacing_.dispatched(dispatching.nsecsElapsed());
        }
        Desktop& desktop_;
        DispatchPacing pacing_;
    };
    EngineEnvironment env = EngineEnvironment::native();
    QuietHost quiet;
    PumpingHost pumping(desktop);
    const auto collect = [&](EngineHost& host) {
        std::vector<FileGroup> groups;
        FileCollector(host, env).collect(tree, groups);
    };
    const auto [without, with] = medianSecondsInTurns([&] { collect(quiet); }, [&] { collect(pumping); });
    std::printf("collection without pump %.1f ms, with the window's pump %.1f ms\n", without * 1000, with * 1000);
    std::printf("%.3f\n", with / without);
    return 0;
}
