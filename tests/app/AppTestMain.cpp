#include "YoriyoriApplication.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

std::unique_ptr<QObject> makeMainFormTest();
std::unique_ptr<QObject> makeShellCommandsTest();
std::unique_ptr<QObject> makeAboutDialogTest();
std::unique_ptr<QObject> makeFolderPickerTest();
std::unique_ptr<QObject> makeCommandLinePageTest();

namespace {

using MakeTest = std::unique_ptr<QObject> (*)();

struct Suite {
    const char* name;
    MakeTest make;
};

// The window's suites by class name. The test that starts yoriyori-page uses the POSIX
// process helpers.
const std::vector<Suite> kSuites {{"MainFormTest", makeMainFormTest},
                                  {"FolderPickerTest", makeFolderPickerTest},
                                  {"ShellCommandsTest", makeShellCommandsTest},
                                  {"AboutDialogTest", makeAboutDialogTest}
#ifndef _WIN32
                                  ,
                                  {"CommandLinePageTest", makeCommandLinePageTest}
#endif
};

bool isSuite(const QString& name)
{
    return std::any_of(kSuites.begin(), kSuites.end(),
                       [&](const Suite& suite) { return name == QLatin1String(suite.name); });
}

#ifdef _WIN32
// A Windows program without a console window gets Qt Test's log as debug output only, so
// each suite writes it to a file of its own, which is then copied to standard output.
int runSuite(QObject* test, const QStringList& arguments)
{
    const QTemporaryDir logs;
    const QString log = logs.filePath(QString::fromLatin1(test->metaObject()->className()) + QStringLiteral(".txt"));
    const int failed =
        QTest::qExec(test, QStringList(arguments) << QStringLiteral("-o") << log + QStringLiteral(",txt"));
    QFile file(log);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        std::fflush(stdout);
    }
    return failed;
}
#else
int runSuite(QObject* test, const QStringList& arguments) { return QTest::qExec(test, arguments); }
#endif

} // namespace

// app_tests [suite] [Qt Test arguments]: the suite named first alone (CTest runs each as
// a test of its own), or every suite.
int main(int argc, char** argv)
{
    yoriyori::YoriyoriApplication app(argc, argv);
    app.Title = QStringLiteral("ヨリヨリヨーリー");
    app.HelpFile = QStringLiteral("/usr/share/yoriyori/Yoriyori.hlp");
    QStringList arguments = QCoreApplication::arguments();
    const QString only = arguments.size() > 1 && isSuite(arguments[1]) ? arguments.takeAt(1) : QString();
    int failed = 0;
    for (const Suite& suite : kSuites) {
        if (!only.isEmpty() && only != QLatin1String(suite.name)) continue;
        const std::unique_ptr<QObject> test = suite.make();
        failed += runSuite(test.get(), arguments);
    }
    return failed;
}
