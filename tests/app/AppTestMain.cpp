#include "YoriyoriApplication.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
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

// The test that starts yoriyori-page uses the POSIX process helpers.
const std::vector<MakeTest> kSuites {makeMainFormTest, makeFolderPickerTest, makeShellCommandsTest, makeAboutDialogTest
#ifndef _WIN32
                                     ,
                                     makeCommandLinePageTest
#endif
};

#ifdef _WIN32
// A Windows program without a console window gets Qt Test's log as debug output only, so
// each suite writes it to a file of its own, which is then copied to standard output.
int runSuite(QObject* test, const QStringList& arguments, const QTemporaryDir& logs)
{
    const QString log = logs.filePath(QString::fromLatin1(test->metaObject()->className()) + QStringLiteral(".txt"));
    const int failed = QTest::qExec(test, QStringList(arguments) << QStringLiteral("-o") << log + QStringLiteral(",txt"));
    QFile file(log);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        std::fflush(stdout);
    }
    return failed;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    yoriyori::YoriyoriApplication app(argc, argv);
    app.Title = QStringLiteral("ヨリヨリヨーリー");
    app.HelpFile = QStringLiteral("/usr/share/yoriyori/Yoriyori.hlp");
#ifdef _WIN32
    const QStringList arguments = QCoreApplication::arguments();
    const QTemporaryDir logs;
#endif
    int failed = 0;
    for (MakeTest make : kSuites) {
        const std::unique_ptr<QObject> test = make();
#ifdef _WIN32
        failed += runSuite(test.get(), arguments, logs);
#else
        failed += QTest::qExec(test.get(), argc, argv);
#endif
    }
    return failed;
}
