#pragma once

#include "WindowTranslation.h"

#include <QApplication>
#include <QString>
#include <exception>
#include <string>

namespace yoriyori {

class Desktop;

// The application object: its title (taskbar and message box captions), its help-file
// setting, the window's texts in the user's language, and the default display of
// exceptions that escape an event handler, after which the program goes on.
class YoriyoriApplication : public QApplication {
    Q_OBJECT
public:
    YoriyoriApplication(int& argc, char** argv);

    QString Title;
    QString HelpFile;

    // Where escaped exceptions are shown; without one they are written to stderr.
    void setDesktop(Desktop* desktop) { desktop_ = desktop; }
    void showException(const std::string& message);
    // An exception by its text; memory that ran out, by the tool's message for it.
    void showException(const std::exception& exception);
    // The same from a handler that caught its exception itself, as Qt lets none leave an
    // event handler: notify() only catches what nothing else did.
    static void showCaughtException(const std::string& message);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    Desktop* desktop_ = nullptr;
    WindowTranslation translation_;
};

} // namespace yoriyori
