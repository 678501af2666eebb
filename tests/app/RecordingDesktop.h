#pragma once

#include "CurrentFolder.h"
#include "Desktop.h"

#include <QCoreApplication>
#include <functional>
#include <string>
#include <vector>

namespace yoriyori::test {

// A desktop that records messages, exceptions and beeps instead of showing them, and
// pumps the real event queue, with a hook to act in the middle of a run.
class RecordingDesktop : public Desktop {
public:
    std::vector<std::string> messages;
    std::vector<std::string> exceptions;
    int beeps = 0;
    std::function<void()> onPump;
    std::function<void()> onPumpWithoutInput;
    // Each open request with the current folder at the time; openSucceeds is the answer,
    // unless a desktop that carries the requests out is given.
    std::vector<std::pair<std::string, std::string>> opened;
    bool openSucceeds = true;
    Desktop* carriesOutOpen = nullptr;
    std::vector<std::string> helpShown;

    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showException(const std::string& message) override { exceptions.push_back(message); }
    void beep() override { ++beeps; }
    bool open(const std::string& name) override
    {
        opened.emplace_back(name, currentFolder());
        return carriesOutOpen ? carriesOutOpen->open(name) : openSucceeds;
    }
    void showHelp(const std::string& helpFile) override { helpShown.push_back(helpFile); }
    void processMessages() override
    {
        QCoreApplication::processEvents();
        if (onPump) onPump();
    }
    void processMessagesWithoutInput() override
    {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (onPumpWithoutInput) onPumpWithoutInput();
    }
};

} // namespace yoriyori::test
