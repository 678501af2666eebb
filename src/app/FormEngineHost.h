#pragma once

#include "CodePage.h"
#include "EngineHost.h"

namespace Ui {
class TForm1;
}

namespace yoriyori {

class Desktop;

// The main window as a run's host: the run's questions are answered from the kind
// and title boxes and the output name, and what it tells is shown in the status bar,
// the file list box, the Show-list pair and the plain message box.
class FormEngineHost : public EngineHost {
public:
    FormEngineHost(Ui::TForm1& ui, Desktop& desktop, const CodePage& cp);

    KindSelection selectedKinds() override;
    bool titlesWanted() override;
    std::string outputName() override;
    void processMessages() override;
    void processMessagesWithoutInput() override;
    void folderWalked(const WalkCounts& soFar) override;
    void folderUnlisted(const std::string& path, const ListingFailure& failure) override;
    void pageWritingBegins() override;
    void fileListed(const std::string& name) override;
    void titleUnreadable(const std::string& path, const std::string& reason) override;
    void pageSaved(const std::string& path) override;
    void pageNotSaved(const std::string& path, const std::string& reason) override;

    // The Show-list pair: the button takes the state of the menu item.
    void setShowListEnabled(bool enabled);

private:
    Ui::TForm1& ui_;
    Desktop& desktop_;
    const CodePage& cp_;
};

} // namespace yoriyori
