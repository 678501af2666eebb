#pragma once

#include "Desktop.h"

#include <QString>
#include <set>
#include <string>

namespace yoriyori {

// The desktop through Qt: message boxes, the bell and the event queue.
class QtDesktop : public Desktop {
public:
    explicit QtDesktop(QString title);

    void showMessage(const std::string& text) override;
    void showException(const std::string& message) override;
    void beep() override;
    void processMessages() override;
    void processMessagesWithoutInput() override;
    // A help file goes to the tool's own help viewer, anything else to the system's
    // default program, with the window answering while the outcome is awaited. A
    // request for a name whose request is still awaited starts nothing and returns
    // true: the awaited one reports the outcome.
    bool open(const std::string& name) override;
    void showHelp(const std::string& helpFile) override;

private:
    QString title_;
    std::set<std::string> awaited_;
};

} // namespace yoriyori
