/*
 * Answers a run's questions from the window's widgets and shows the run's progress in them. Names
 * reported during the run are only held in listBoxNames_ until showListedNames hands them to the
 * view as one batch. The process-messages calls all go through pump, which does nothing until
 * pacing_ says that a dispatch is due. showStartState has to come first, as it gives the list box
 * its model; runBegins then clears the names and the pacing for each run.
 */
#include "FormEngineHost.h"

#include "Desktop.h"
#include "FixedRowDelegate.h"
#include "QtText.h"
#include "ToolMessages.h"
#include "ui_MainForm.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace yoriyori {

namespace {

// The height of lbxFile's rows, in pixels at the designed font.
constexpr int kFileListItemHeight = 12;

} // namespace

FormEngineHost::FormEngineHost(Ui::TForm1& ui, Desktop& desktop, const CodePage& cp)
    : ui_(ui), desktop_(desktop), cp_(cp), listBoxNames_(cp)
{
}

KindSelection FormEngineHost::selectedKinds()
{
    KindSelection kinds;
    kinds.html = ui_.cbHTML->isChecked();
    kinds.jpg = ui_.cbJPG->isChecked();
    kinds.gif = ui_.cbGIF->isChecked();
    kinds.mid = ui_.cbMID->isChecked();
    kinds.txt = ui_.cbTXT->isChecked();
    return kinds;
}

bool FormEngineHost::titlesWanted() { return ui_.cbTitle->isChecked(); }

std::string FormEngineHost::outputName() { return toCodePage(cp_, ui_.edFile->text()); }

void FormEngineHost::processMessages() { pump(&Desktop::processMessages); }

void FormEngineHost::processMessagesWithoutInput() { pump(&Desktop::processMessagesWithoutInput); }

void FormEngineHost::processMessagesWhileWaiting(bool withInput)
{
    pump(withInput ? &Desktop::processMessages : &Desktop::processMessagesWithoutInput);
}

void FormEngineHost::pump(void (Desktop::*dispatch)())
{
    // A call that comes too early leaves the new names held as well, so they join a later batch.
    if (!pacing_.due()) return;
    // Started before the names are shown, so that the time the list takes to accept them also
    // lengthens the next pause.
    QElapsedTimer dispatching;
    dispatching.start();
    showListedNames();
    (desktop_.*dispatch)();
    pacing_.dispatched(dispatching.nsecsElapsed());
}

void FormEngineHost::pageWritingBegins()
{
    ui_.StatusBar1->showMessage(QCoreApplication::translate("TForm1", "まだまだ働いています。まっててね。"));
}

void FormEngineHost::fileListed(std::string_view name) { listBoxNames_.add(name); }

void FormEngineHost::titleUnreadable(const std::string&, const std::string&)
{
    showListedNames();
    desktop_.showMessage(message::inUserLanguage(message::kFileNotOpened));
}

void FormEngineHost::pageSaved(const std::string&)
{
    showListedNames();
    setShowListEnabled(true);
}

void FormEngineHost::pageNotSaved(const std::string&, const std::string&)
{
    showListedNames();
    desktop_.showMessage(message::inUserLanguage(message::kPageNotSaved));
    setShowListEnabled(false);
}

void FormEngineHost::setShowListEnabled(bool enabled)
{
    ui_.B1->setEnabled(enabled);
    // Read back from the menu item, so the button follows the state the item really has.
    ui_.bbtBrows->setEnabled(ui_.B1->isEnabled());
}

void FormEngineHost::showStartState(bool pageInStartFolder)
{
    ui_.lbxFile->setModel(&listBoxNames_);
    // The view does not take ownership of its delegate; the list box deletes this one as its
    // parent.
    ui_.lbxFile->setItemDelegate(new FixedRowDelegate(kFileListItemHeight, ui_.lbxFile));
    ui_.StatusBar1->showMessage(QCoreApplication::translate("TForm1", "ディレクトリを選んでね。"));
    setShowListEnabled(pageInStartFolder);
}

void FormEngineHost::runBegins()
{
    setShowListEnabled(false);
    // Otherwise the due time of the run before would still hold and could put off the first
    // dispatch by up to 100 ms.
    pacing_.restart();
    // Also the names left by a run that an error ended early.
    listBoxNames_.clear();
    ui_.StatusBar1->showMessage(QCoreApplication::translate("TForm1", "がんばって働いています。まっててね。"));
}

void FormEngineHost::runEnds() { ui_.StatusBar1->showMessage(QString()); }

void FormEngineHost::showListedNames() { listBoxNames_.showAdded(); }

} // namespace yoriyori
