#include "EngineEnvironment.h"
#include "HelpFileLocation.h"
#include "MainFormUt.h"
#include "OpenFileLimit.h"
#include "QtDesktop.h"
#include "YoriyoriApplication.h"

#include <clocale>
#include <cstdio>
#include <exception>

int main(int, char** argv)
{
    using namespace yoriyori;
    std::setlocale(LC_ALL, "");
    raiseOpenFileLimit();
    // The tool reads no command line: Qt sees the program name alone.
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    try {
        YoriyoriApplication app(argc, args);
        app.Title = QStringLiteral("ヨリヨリヨーリー");
        app.HelpFile = installedHelpFile(QCoreApplication::applicationDirPath());
        QtDesktop desktop(app.Title);
        app.setDesktop(&desktop);
        try {
            TForm1 Form1(desktop, EngineEnvironment::native());
            Form1.show();
            app.exec();
        } catch (const std::exception& e) {
            app.showException(e.what());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "yoriyori: %s\n", e.what());
    }
    return 0;
}
