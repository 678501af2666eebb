/*
 * Runs the window's test suites one after another in a single process under one application
 * object. A table of names and factories is built before main; main picks one suite or takes them
 * all, makes each just before its run and destroys it before the next. The failed tests of all the
 * runs are added up into the exit status, so zero means that none failed.
 */
#include "AppSuites.h"
#include "YoriyoriApplication.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <vector>

std::unique_ptr<QObject> makeMainFormTest();
std::unique_ptr<QObject> makeShellCommandsTest();
std::unique_ptr<QObject> makeAboutDialogTest();
std::unique_ptr<QObject> makeFolderPickerTest();
std::unique_ptr<QObject> makeWindowLanguageTest();
std::unique_ptr<QObject> makeAccessibilityTest();
std::unique_ptr<QObject> makeDispatchPacingTest();

using yoriyori::test::Suite;

namespace {

// The window's suites by class name: those of every system, then this system's own.
std::vector<Suite> allSuites()
{
    std::vector<Suite> suites {{"MainFormTest", makeMainFormTest},
                               {"FolderPickerTest", makeFolderPickerTest},
                               {"ShellCommandsTest", makeShellCommandsTest},
                               {"AboutDialogTest", makeAboutDialogTest},
                               {"WindowLanguageTest", makeWindowLanguageTest},
                               {"AccessibilityTest", makeAccessibilityTest},
                               {"DispatchPacingTest", makeDispatchPacingTest}};
    for (const Suite& suite : yoriyori::test::oneSystemSuites()) suites.push_back(suite);
    return suites;
}

// Built before main, and so before the application object exists; that works because the table
// holds only names and function pointers and makes no suite.
const std::vector<Suite> kSuites = allSuites();

bool isSuite(const QString& name)
{
    return std::any_of(kSuites.begin(), kSuites.end(),
                       [&](const Suite& suite) { return name == QLatin1String(suite.name); });
}

} // namespace

// app_tests [suite] [Qt Test arguments]: the suite named first alone (CTest runs each as
// a test of its own), or every suite.
int main(int argc, char** argv)
{
    yoriyori::YoriyoriApplication app(argc, argv);
    app.Title = QStringLiteral("ヨリヨリヨーリー");
    app.HelpFile = QStringLiteral("/usr/share/yoriyori/Yoriyori.hlp");
    QStringList arguments = QCoreApplication::arguments();
    // The suite's name is taken out of the arguments, since Qt Test would read it as the name of a
    // test function: "app_tests MainFormTest -v2" passes on "app_tests -v2". A first argument that
    // is no suite stays, and every suite then gets it.
    const QString only = arguments.size() > 1 && isSuite(arguments[1]) ? arguments.takeAt(1) : QString();
    int failed = 0;
    for (const Suite& suite : kSuites) {
        if (!only.isEmpty() && only != QLatin1String(suite.name)) continue;
        const std::unique_ptr<QObject> test = suite.make();
        failed += yoriyori::test::runSuite(test.get(), arguments);
    }
    return failed;
}
