#include "AppSuites.h"

#include <QTest>

std::unique_ptr<QObject> makeCommandLinePageTest();
std::unique_ptr<QObject> makeFolderPickerPosixTest();
std::unique_ptr<QObject> makeShellCommandsPosixTest();

namespace yoriyori::test {

// The test that starts yoriyori-page uses the POSIX process helpers.
std::vector<Suite> oneSystemSuites()
{
    return {{"CommandLinePageTest", makeCommandLinePageTest},
            {"FolderPickerPosixTest", makeFolderPickerPosixTest},
            {"ShellCommandsPosixTest", makeShellCommandsPosixTest}};
}

int runSuite(QObject* suite, const QStringList& arguments) { return QTest::qExec(suite, arguments); }

} // namespace yoriyori::test
