#include "YoriyoriApplication.h"

#include <QTest>
#include <memory>

std::unique_ptr<QObject> makeMainFormTest();
std::unique_ptr<QObject> makeShellCommandsTest();
std::unique_ptr<QObject> makeAboutDialogTest();
std::unique_ptr<QObject> makeFolderPickerTest();
std::unique_ptr<QObject> makeCommandLinePageTest();

int main(int argc, char** argv)
{
    yoriyori::YoriyoriApplication app(argc, argv);
    app.Title = QStringLiteral("ヨリヨリヨーリー");
    app.HelpFile = QStringLiteral("/usr/share/yoriyori/Yoriyori.hlp");
    int failed = 0;
    for (auto make : {makeMainFormTest, makeFolderPickerTest, makeShellCommandsTest, makeAboutDialogTest,
                      makeCommandLinePageTest}) {
        const std::unique_ptr<QObject> test = make();
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed;
}
