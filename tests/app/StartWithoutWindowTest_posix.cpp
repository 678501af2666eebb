/*
 * Checks how the window program starts when there may be no display to open a window on. The
 * decision itself is tested in-process, by giving windowDisplayAvailable a lookup into a made-up
 * environment. The rest runs the program as a child through windowRun, which strips the display
 * variables, adds the case's own and returns exit status, output and error text. Help and version
 * must be answered with or without a display, while a plain start without one ends with a single
 * line on the error stream, in the language the locale selects.
 */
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
    void theAnswersAreInTheUserLanguage();
};

namespace {

// Compared with the whole error text, final newline included, so one extra line from Qt would fail
// the test.
const char* const kNoDesktop =
    "yoriyori: ウィンドウを開くにはデスクトップが必要です（DISPLAY も WAYLAND_DISPLAY もありません）。"
    "デスクトップがなくても、同じページは yoriyori-page で作れます。\n";

// yoriyori with none of the display's variables, then those given, in a UTF-8 locale
// with Japanese messages unless another locale is given.
test::ProgramResult windowRun(const std::vector<std::string>& environment, const std::vector<std::string>& args,
                              const std::vector<std::string>& locale = test::kUtf8JapaneseMessages)
{
    test::ProgramRun run;
    // The order matters to env: first the removals, then the NAME=value settings, then the program
    // and its own arguments. Without the removals, a display or platform set for the test run
    // itself would reach the child and hide the case under test.
    run.args = {ENV_PROGRAM, "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "WAYLAND_SOCKET", "-u", "QT_QPA_PLATFORM"};
    run.args.insert(run.args.end(), environment.begin(), environment.end());
    run.args.push_back(YORIYORI_PROGRAM);
    run.args.insert(run.args.end(), args.begin(), args.end());
    run.workingFolder = "/";
    run.environment = locale;
    return test::runProgram(run);
}

} // namespace

void StartWithoutWindowTest::aDisplayIsFoundWhereTheEnvironmentNamesOneOrAPlatformThatNeedsNone()
{
    // A variable missing from the map is unset, while one mapped to "" is set but empty; both must
    // count as naming no display.
    struct Case {
        std::map<std::string, std::string> variables;
        bool available;
    };
    // QT_QPA_PLATFORM may list several platforms separated by semicolons, each with options after
    // a colon. One entry that needs no display is enough: "xcb;offscreen" passes on its second
    // entry, while "wayland;xcb" fails since both need one. With "xcb" the answer depends on the
    // other variables, so adding DISPLAY=":1" turns it to true.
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
        // Answers like getenv, with null for an unset name. The returned pointer refers to the
        // string in the case's map, which outlives the call.
        const bool available = windowDisplayAvailable([&](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        });
        QVERIFY2(available == c.available, shown.c_str());
    }
}

void StartWithoutWindowTest::withoutADisplayOneLineSaysSoAndTheExitStatusIs1()
{
    // "DISPLAY=" leaves the variable set but empty, which differs from the first case, where it is
    // removed altogether.
    for (const std::vector<std::string>& environment : std::vector<std::vector<std::string>> {
             {},
             {"DISPLAY=", "WAYLAND_DISPLAY="},
             {"QT_QPA_PLATFORM=xcb"},
             {"QT_QPA_PLATFORM=wayland;xcb"},
         }) {
        const std::string shown = environment.empty() ? std::string("nothing") : environment.front();
        // No arguments are passed, so this is a plain start that would otherwise open the window.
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
            // The version is joined to its neighbours as adjacent literals, so YORIYORI_VERSION
            // has to be defined as a string literal.
            QCOMPARE(version.out, std::string("yoriyori (ヨリヨリヨーリー) " YORIYORI_VERSION "\n"));
            QCOMPARE(version.err, std::string());
        }
        for (const char* option : {"--help", "-h"}) {
            const test::ProgramResult help = windowRun(environment, {option});
            QCOMPARE(help.exitStatus, 0);
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            // The full text is compared in theAnswersAreInTheUserLanguage.
            QVERIFY2(help.out.rfind("使い方: yoriyori [-h | --help] [-V | --version]\n", 0) == 0, help.out.c_str());
            QVERIFY(help.out.find("yoriyori-page") != std::string::npos);
            QCOMPARE(help.err, std::string());
        }
    }
}

void StartWithoutWindowTest::theAnswersAreInTheUserLanguage()
{
    const std::string englishUsage = "Usage: yoriyori [-h | --help] [-V | --version]\n"
                                     "Opens the window that makes a link page of a folder tree. yoriyori-page makes "
                                     "the same page without a window.\n";
    const std::string englishNoDesktop = "yoriyori: the window needs a desktop (neither DISPLAY nor WAYLAND_DISPLAY is "
                                         "set). yoriyori-page makes the same page without one.\n";
    struct Case {
        std::vector<std::string> locale;
        std::string usage, version, noDesktop;
    };
    // A non-empty LC_ALL overrides LC_MESSAGES, which in turn overrides LANG, so the cases empty
    // the stronger variables to let a weaker one decide. In the last case both are empty and LANG
    // alone selects Japanese; under LC_ALL=C the answers are English.
    for (const Case& c : std::vector<Case> {
             {{"LC_ALL=", "LANG=en_US.UTF-8", "LC_MESSAGES=en_US.UTF-8"},
              englishUsage,
              "yoriyori " YORIYORI_VERSION "\n",
              englishNoDesktop},
             {{"LC_ALL=C"}, englishUsage, "yoriyori " YORIYORI_VERSION "\n", englishNoDesktop},
             {{"LC_ALL=", "LANG=ja_JP.UTF-8", "LC_MESSAGES="},
              "使い方: yoriyori [-h | --help] [-V | --version]\n"
              "ヨリヨリヨーリーのウィンドウを開きます。ウィンドウなしでページを作るのは yoriyori-page です。\n",
              "yoriyori (ヨリヨリヨーリー) " YORIYORI_VERSION "\n",
              kNoDesktop},
         }) {
        // Labels a failure with the last variable of the case, which for the Japanese one is the
        // empty "LC_MESSAGES=".
        const std::string shown = c.locale.back();
        const test::ProgramResult help = windowRun({}, {"--help"}, c.locale);
        QVERIFY2(help.out == c.usage, (shown + ": " + help.out).c_str());
        QVERIFY2(windowRun({}, {"-V"}, c.locale).out == c.version, shown.c_str());
        // Neither a display nor an option is given, so the program reaches the missing-desktop
        // line. The exit status must be 1 in either language.
        const test::ProgramResult noDesktop = windowRun({}, {}, c.locale);
        QVERIFY2(noDesktop.err == c.noDesktop, (shown + ": " + noDesktop.err).c_str());
        QCOMPARE(noDesktop.exitStatus, 1);
    }
}

// The class is local to this source file, so a caller gets the test as an owned QObject and runs
// its slots through the meta-object.
std::unique_ptr<QObject> makeStartWithoutWindowTest() { return std::make_unique<StartWithoutWindowTest>(); }

#include "StartWithoutWindowTest_posix.moc"
