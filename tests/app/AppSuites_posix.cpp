/*
 * Supplies the test program with the suites that exist on POSIX systems only and runs a suite
 * directly through Qt Test, whose log already reaches standard output here. Each table entry pairs
 * a class name with a factory, so nothing is constructed until a suite is run.
 */
#include "AppSuites.h"

#include <QTest>

std::unique_ptr<QObject> makeCommandLinePageTest();
std::unique_ptr<QObject> makeFolderPickerPosixTest();
std::unique_ptr<QObject> makeShellCommandsPosixTest();
std::unique_ptr<QObject> makeStartWithoutWindowTest();

namespace yoriyori::test {

// The tests that start yoriyori-page and yoriyori use the POSIX process helpers.
std::vector<Suite> oneSystemSuites()
{
    return {{"CommandLinePageTest", makeCommandLinePageTest},
            {"FolderPickerPosixTest", makeFolderPickerPosixTest},
            {"ShellCommandsPosixTest", makeShellCommandsPosixTest},
            {"StartWithoutWindowTest", makeStartWithoutWindowTest}};
}

int runSuite(QObject* suite, const QStringList& arguments) { return QTest::qExec(suite, arguments); }

} // namespace yoriyori::test
