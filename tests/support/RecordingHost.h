#pragma once

#include "EngineHost.h"

#include <functional>
#include <string>
#include <vector>

namespace yoriyori::test {

// An engine host without a window: it answers from its fields and records what the
// engine did to it.
class RecordingHost : public EngineHost {
public:
    KindSelection kinds;
    bool titles = false;
    std::string output = "list.html";
    // Runs at every message-pump call, to act "during" a walk.
    std::function<void()> onPump;

    std::vector<std::string> fileNames;
    std::vector<std::string> messages;
    std::vector<bool> showListStates;
    int pumpCalls = 0;

    KindSelection selectedKinds() override { return kinds; }
    void processMessages() override
    {
        ++pumpCalls;
        if (onPump) onPump();
    }
    bool titlesWanted() override { return titles; }
    std::string outputName() override { return output; }
    void addFileName(const std::string& name) override { fileNames.push_back(name); }
    void setShowListEnabled(bool enabled) override { showListStates.push_back(enabled); }
    void showMessage(const std::string& text) override { messages.push_back(text); }
};

} // namespace yoriyori::test
