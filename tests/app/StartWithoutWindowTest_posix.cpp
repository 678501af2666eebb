#include "ChildProcess_posix.h"
#include "WindowDisplay_posix.h"

#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace yoriyori;

// What yoriyori does before Qt looks for a display: where it would find none, it says
// so in a line of its own instead of ending with Qt's abort.
class StartWithoutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aDisplayIsFoundWhereTheEnvironmentNamesOneOrAPlatformThatNeedsNone();
    void withoutADisplayOneLineSaysSoAndTheExitStatusIs1();
    void helpAndVersionAreAnsweredWithOrWithoutADisplay();
};

namespace {

const char* const kNoDesktop =
    "yoriyori: ウィンドウを開くにはデスクトップが必要です（DISPLAY も WAYLAND_DISPLAY もありません）。"
    "デスクトップがなくても、同じページは yoriyori-page で作れます。\n";

// yoriyori with none of the display's variables, then those given, in a UTF-8 locale.
test::ProgramResult windowRun(const std::vector<std::string>& environment, const std::vector<std::string>& args)
{
    test::ProgramRun run;
    run.args = {ENV_PROGRAM, "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "WAYLAND_SOCKET", "-u", "QT_QPA_PLATFORM"};
    run.args.insert(run.args.end(), environment.begin(), environment.end());
    run.args.push_back(YORIYORI_PROGRAM);
    run.args.insert(run.args.end(), args.begin(), args.end());
    run.workingFolder = "/";
    run.environment = test::kUtf8JapaneseMessages;
    return test::runProgram(run);
}

} // namespace

void StartWithoutWindowTest::aDisplayIsFoundWhereTheEnvironmentNamesOneOrAPlatformThatNeedsNone()
{
    struct Case {
        std::map<std::string, std::string> variables;
        bool available;
    };
    for (const Case& c : std::vector<Case> {
             {{}, false},
             {{{"DISPLAY", ":0"}}, true},
             {{{"DISPLAY", ""}}, false},
             {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
             {{{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ""}}, false},
             {{{"WAYLAND_SOCKET", "5"}}, true},
             {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
             {{{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, true},
             {{{"QT_QPA_PLATFORM", "xcb"}}, false},
             {{{"QT_QPA_PLATFORM", "xcb:nomitshm"}}, false},
             {{{"QT_QPA_PLATFORM", "wayland"}}, false},
             {{{"QT_QPA_PLATFORM", "wayland-egl"}}, false},
             {{{"QT_QPA_PLATFORM", "wayland;xcb"}}, false},
             {{{"QT_QPA_PLATFORM", "xcb;offscreen"}}, true},
             {{{"QT_QPA_PLATFORM", ""}}, false},
             {{{"QT_QPA_PLATFORM", ";"}}, false},
             {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, true},
         }) {
        std::string shown;
        for (const auto& [name, value] : c.variables) shown += name + "=" + value + " ";
        const bool available = windowDisplayAvailable([&](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        });
        QVERIFY2(available == c.available, shown.c_str());
    }
}

void StartWithoutWindowTest::withoutADisplayOneLineSaysSoAndTheExitStatusIs1()
{
    for (const std::vector<std::string>& environment : std::vector<std::vector<std::string>> {
             {},
             {"DISPLAY=", "WAYLAND_DISPLAY="},
             {"QT_QPA_PLATFORM=xcb"},
             {"QT_QPA_PLATFORM=wayland;xcb"},
         }) {
        const std::string shown = environment.empty() ? std::string("nothing") : environment.front();
        const test::ProgramResult result = windowRun(environment, {});
        QVERIFY2(result.exitStatus == 1, (shown + ": exit status " + std::to_string(result.exitStatus)).c_str());
        QCOMPARE(result.err, std::string(kNoDesktop));
        QCOMPARE(result.out, std::string());
    }
}

void StartWithoutWindowTest::helpAndVersionAreAnsweredWithOrWithoutADisplay()
{
    // A display that is named but not there: Qt is never asked for it.
    for (const std::vector<std::string>& environment :
         std::vector<std::vector<std::string>> {{}, {"DISPLAY=:97", "QT_QPA_PLATFORM=xcb"}}) {
        for (const char* option : {"--version", "-V"}) {
            const test::ProgramResult version = windowRun(environment, {option});
            QCOMPARE(version.exitStatus, 0);
            QCOMPARE(version.out, std::string("yoriyori (ヨリヨリヨーリー) " YORIYORI_VERSION "\n"));
            QCOMPARE(version.err, std::string());
        }
        for (const char* option : {"--help", "-h"}) {
            const test::ProgramResult help = windowRun(environment, {option});
            QCOMPARE(help.exitStatus, 0);
            QVERIFY2(help.out.rfind("使い方: yoriyori [-h | --help] [-V | --version]\n", 0) == 0, help.out.c_str());
            QVERIFY(help.out.find("yoriyori-page") != std::string::npos);
            QCOMPARE(help.err, std::string());
        }
    }
}

std::unique_ptr<QObject> makeStartWithoutWindowTest() { return std::make_unique<StartWithoutWindowTest>(); }

#include "StartWithoutWindowTest_posix.moc"
