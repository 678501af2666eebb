/*
 * Starts the program: it first lets answerWithoutWindow end the run, then builds the application,
 * the desktop and the form, and enters the event loop. The form uses the desktop, so it is
 * declared later and destroyed earlier.
 */
#include "EngineEnvironment.h"
#include "HelpFileLocation.h"
#include "MainFormUt.h"
#include "OpenFileLimit.h"
#include "QtDesktop.h"
#include "StartWithoutWindow.h"
#include "YoriyoriApplication.h"

#include <clocale>
#include <cstdio>
#include <exception>
#include <optional>

int main(int argc, char** argv)
{
    using namespace yoriyori;
    std::setlocale(LC_ALL, "");
    if (const std::optional<int> status = answerWithoutWindow(argc, argv)) return *status;
    raiseOpenFileLimit();
    // The window reads no other argument: Qt sees the program name alone.
    int qtArgc = 1;
    // QApplication keeps referring to the count and the array, so both are declared outside the
    // try block and outlive app.
    char* qtArgs[] = {argv[0], nullptr};
    try {
        YoriyoriApplication app(qtArgc, qtArgs);
        app.Title = QStringLiteral("ヨリヨリヨーリー");
        app.HelpFile = installedHelpFile(QCoreApplication::applicationDirPath());
        QtDesktop desktop(app.Title);
        app.setDesktop(&desktop);
        // Exceptions from here on can be shown in a box, as app and desktop still exist; the outer
        // handler has only stderr.
        try {
            TForm1 Form1(desktop, EngineEnvironment::native());
            Form1.show();
            app.exec();
        } catch (const std::exception& e) {
            app.showException(e);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "yoriyori: %s\n", e.what());
    }
    return 0;
}
