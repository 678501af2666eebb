#pragma once

#include "Desktop.h"

#include <QElapsedTimer>
#include <QString>

namespace yoriyori {

// The desktop through Qt: message boxes, the bell and the event queue.
class QtDesktop : public Desktop {
public:
    explicit QtDesktop(QString title);

    void showMessage(const std::string& text) override;
    void showException(const std::string& message) override;
    void beep() override;
    // Skips the dispatch when it ran less than 5 ms ago, so that a walk over a million
    // entries does not spend its time asking an empty queue; a person cannot tell.
    void processMessages() override;
    // POSIX: a missing name fails, a help file goes to the tool's help viewer and
    // anything else to the desktop's default program. Windows: the shell.
    bool open(const std::string& name) override;
    void showHelp(const std::string& helpFile) override;

private:
    QString title_;
    QElapsedTimer sinceDispatch_;
};

} // namespace yoriyori
