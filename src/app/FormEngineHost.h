#pragma once

#include "CodePage.h"
#include "EngineHost.h"

namespace Ui {
class TForm1;
}

namespace yoriyori {

class Desktop;

// The engine's view of the main window: the kind and title boxes, the output name,
// the file list box and the Show-list pair, with the desktop's messages and pump.
class FormEngineHost : public EngineHost {
public:
    FormEngineHost(Ui::TForm1& ui, Desktop& desktop, const CodePage& cp);

    KindSelection selectedKinds() override;
    void processMessages() override;
    bool titlesWanted() override;
    std::string outputName() override;
    void addFileName(const std::string& name) override;
    void setShowListEnabled(bool enabled) override;
    void showMessage(const std::string& text) override;

private:
    Ui::TForm1& ui_;
    Desktop& desktop_;
    const CodePage& cp_;
};

} // namespace yoriyori
