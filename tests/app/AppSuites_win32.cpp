#include "AppSuites.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

std::unique_ptr<QObject> makeFolderPickerWindowsTest();
std::unique_ptr<QObject> makeShellCommandsWindowsTest();

namespace yoriyori::test {

std::vector<Suite> oneSystemSuites()
{
    return {{"FolderPickerWindowsTest", makeFolderPickerWindowsTest},
            {"ShellCommandsWindowsTest", makeShellCommandsWindowsTest}};
}

// A Windows program without a console window gets Qt Test's log as debug output only, so
// each suite writes it to a file of its own, which is then copied to standard output.
int runSuite(QObject* suite, const QStringList& arguments)
{
    const QTemporaryDir logs;
    const QString log = logs.filePath(QString::fromLatin1(suite->metaObject()->className()) + QStringLiteral(".txt"));
    const int failed =
        QTest::qExec(suite, QStringList(arguments) << QStringLiteral("-o") << log + QStringLiteral(",txt"));
    QFile file(log);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        std::fflush(stdout);
    }
    return failed;
}

} // namespace yoriyori::test
