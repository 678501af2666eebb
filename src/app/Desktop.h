#pragma once

#include <string>

namespace yoriyori {

// What the tool asks of the desktop around it. The window's implementation uses the
// real desktop; tests record the calls instead.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The plain message box: modal, centred on the screen, the application's title as
    // caption, no icon, one OK button. The text is UTF-8.
    virtual void showMessage(const std::string& text) = 0;
    // The default display of an error that nothing else handled: a stop icon, the
    // application's title as caption and the error's message (UTF-8).
    virtual void showException(const std::string& message) = 0;
    // The system's information sound at the end of a run.
    virtual void beep() = 0;
    // Lets the application handle its pending messages, then returns.
    virtual void processMessages() = 0;
    // The same, but user input stays queued until a later processMessages or the
    // event loop: the window paints and answers the system, and no handler runs.
    virtual void processMessagesWithoutInput() = 0;
    // One "open" request for a name, as the shell carries it out: the program that
    // the desktop associates with the file opens it. False when that failed.
    virtual bool open(const std::string& name) = 0;
    // Shows a help file in the help viewer (what F1 in a menu asks for).
    virtual void showHelp(const std::string& helpFile) = 0;
};

} // namespace yoriyori
