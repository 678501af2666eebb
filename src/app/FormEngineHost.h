#pragma once

#include "CodePage.h"
#include "DispatchPacing.h"
#include "EngineHost.h"
#include "NameListModel.h"

namespace Ui {
class TForm1;
}

namespace yoriyori {

class Desktop;

// The main window as a run's host: the run's questions are answered from the kind
// and title boxes and the output name, and what it tells is shown in the status bar,
// the file list box, the Show-list pair and the plain message box. Its progress is the
// status text alone, and it has never said which folders it could not list. Nothing
// else writes those widgets, from the window's start on. The listed names go into the
// list box in batches, each just before anything can show the list: a pump that
// dispatches, a message box, the saved or unsaved page at the end of the run.
class FormEngineHost : public EngineHost {
public:
    FormEngineHost(Ui::TForm1& ui, Desktop& desktop, const CodePage& cp);

    KindSelection selectedKinds() override;
    bool titlesWanted() override;
    std::string outputName() override;
    void processMessages() override;
    void processMessagesWithoutInput() override;
    void processMessagesWhileWaiting(bool withInput) override;
    void pageWritingBegins() override;
    void fileListed(std::string_view name) override;
    void titleUnreadable(const std::string& path, const std::string& reason) override;
    void pageSaved(const std::string& path) override;
    void pageNotSaved(const std::string& path, const std::string& reason) override;

    // The window's widgets have just been built: the file list box shows the listed names
    // in rows of its designed height, the status text asks for a folder, and the Show-list
    // pair is on when the start folder holds a page of the output name.
    void showStartState(bool pageInStartFolder);
    // A run starts: the Show-list pair goes off, the file list box is emptied, the status
    // text says the walk is under way, and the run's first pump dispatches at once.
    void runBegins();
    // The run has ended, also when an error left it early: the status text is cleared.
    // The Show-list pair keeps the state the save gave it.
    void runEnds();

private:
    // The Show-list pair: the button takes the state of the menu item.
    void setShowListEnabled(bool enabled);
    // Puts the names listed since the last batch into the file list box.
    void showListedNames();
    // Shows the names listed so far and dispatches, when a dispatch is due.
    void pump(void (Desktop::*dispatch)());

    Ui::TForm1& ui_;
    Desktop& desktop_;
    const CodePage& cp_;
    DispatchPacing pacing_;
    NameListModel listBoxNames_;
};

} // namespace yoriyori
