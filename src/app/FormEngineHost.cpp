#include "FormEngineHost.h"

#include "Desktop.h"
#include "QtText.h"
#include "ui_MainForm.h"

namespace yoriyori {

FormEngineHost::FormEngineHost(Ui::TForm1& ui, Desktop& desktop, const CodePage& cp)
    : ui_(ui), desktop_(desktop), cp_(cp)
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

void FormEngineHost::processMessages() { desktop_.processMessages(); }

bool FormEngineHost::titlesWanted() { return ui_.cbTitle->isChecked(); }

std::string FormEngineHost::outputName() { return toCodePage(cp_, ui_.edFile->text()); }

void FormEngineHost::addFileName(const std::string& name) { ui_.lbxFile->addItem(toQString(cp_, name)); }

void FormEngineHost::setShowListEnabled(bool enabled)
{
    ui_.B1->setEnabled(enabled);
    ui_.bbtBrows->setEnabled(ui_.B1->isEnabled());
}

void FormEngineHost::showMessage(const std::string& text) { desktop_.showMessage(text); }

} // namespace yoriyori
