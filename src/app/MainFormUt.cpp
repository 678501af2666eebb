#include "MainFormUt.h"

#include "CurrentFolder.h"
#include "DesignedMetrics.h"
#include "Desktop.h"
#include "DirectoryPath.h"
#include "HelpFileLocation.h"
#include "LinkPageRun.h"
#include "ToolMessages.h"
#include "VerUt.h"
#include "YoriyoriApplication.h"
#include "ui_MainForm.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>

namespace yoriyori {

namespace {

// Where the window was designed to open (its outer frame), and the height of its
// client area below the menu bar, the status bar included.
constexpr QPoint kDesignPosition(272, 111);
constexpr int kDesignClientHeight = 325;

// What the window says when a file it was asked to open could not be opened.
std::string notCarriedOut() { return QCoreApplication::translate("TForm1", "実行できませんでした。").toStdString(); }

// The application's help-file setting, as a path in the system's bytes.
std::string helpFileSetting()
{
    const auto* app = qobject_cast<YoriyoriApplication*>(QCoreApplication::instance());
    return app ? QFile::encodeName(app->HelpFile).toStdString() : std::string();
}

} // namespace

TForm1::TForm1(Desktop& desktop, EngineEnvironment environment, QWidget* owner)
    : QMainWindow(owner),
      ui(std::make_unique<Ui::TForm1>()),
      desktop_(desktop),
      environment_(std::move(environment)),
      host_(*ui, desktop_, environment_.codePage)
{
    ui->setupUi(this);
    connectCommands();
    fitDesignedFont(*this);
    ui->DirectoryListBox1->setEnvironment(environment_);
    ui->DriveComboBox1->setDirList(ui->DirectoryListBox1);
    ui->G1->installEventFilter(this);
    ui->Help1->installEventFilter(this);
    move(kDesignPosition);
    resize(width(), kDesignClientHeight + ui->MainMenu1->sizeHint().height());

    OutDir = directoryPath(environment_.codePage, environment_.pathStyle, currentFolder());
    host_.showStartState(isExistingFile(OutDir + host_.outputName()));
}

TForm1::~TForm1() = default;

void TForm1::connectCommands()
{
    connect(ui->bbtStrat, &QPushButton::clicked, this, &TForm1::bbtStratClick);
    connect(ui->G2, &QAction::triggered, this, &TForm1::bbtStratClick);
    connect(ui->bbtBrows, &QPushButton::clicked, this, &TForm1::B1Click);
    connect(ui->B1, &QAction::triggered, this, &TForm1::B1Click);
    connect(ui->Contents1, &QAction::triggered, this, &TForm1::Contents1Click);
    connect(ui->About1, &QAction::triggered, this, &TForm1::About1Click);
    connect(ui->Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
}

void TForm1::ShellOpen(const std::string& name)
{
    if (!desktop_.open(name)) desktop_.showMessage(notCarriedOut());
}

void TForm1::bbtStratClick()
{
    if (ui->edFile->text().isEmpty()) {
        desktop_.showMessage(message::inUserLanguage(message::kNoOutputName));
        return;
    }
    const RunScope run(*this);
    // The host shows the run as it goes: the status texts, the listed names, the
    // messages and the Show-list pair.
    const RunReport report =
        runLinkPage(host_, environment_, ui->DirectoryListBox1->Directory(), OutDir, FileList, HtmlList);
    // The window names no folder it could not read, but one the system was too short of
    // resources to read leaves the page without what is there.
    if (!report.complete()) desktop_.showMessage(message::inUserLanguage(message::kPageIncomplete));
    desktop_.beep();
}

TForm1::RunScope::RunScope(TForm1& form) : form_(form)
{
    form_.running_ = true;
    form_.ui->bbtStrat->setEnabled(false);
    form_.ui->G2->setEnabled(false);
    form_.host_.runBegins();
    form_.setCursor(Qt::WaitCursor);
}

TForm1::RunScope::~RunScope()
{
    // Also when an error that nothing handles leaves the run early; the Show-list pair
    // then stays off, as no page was saved.
    form_.host_.runEnds();
    form_.ui->bbtStrat->setEnabled(true);
    form_.ui->G2->setEnabled(true);
    form_.unsetCursor();
    form_.running_ = false;
    // A close asked for during the run; queued, as this may run while an error unwinds.
    if (form_.closeAfterRun_) QMetaObject::invokeMethod(&form_, &QWidget::close, Qt::QueuedConnection);
}

void TForm1::B1Click() { ShellOpen(OutDir + host_.outputName()); }

void TForm1::Exit1Click() { close(); }

void TForm1::Contents1Click()
{
    // Only a help file that is there is handed on, so that the system never looks the
    // bare name up in places of its own (the program's folder, the search path).
    const std::string helpFile = helpFileToShow(helpFileSetting());
    if (helpFile.empty())
        desktop_.showMessage(notCarriedOut());
    else
        ShellOpen(helpFile);
}

void TForm1::About1Click()
{
    TVerForm dialog(this);
    dialog.exec();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // F1 in an open menu asks for the application's help file; F1 elsewhere does nothing.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (const std::string helpFile = helpFileSetting(); !helpFile.empty()) desktop_.showHelp(helpFile);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::event(QEvent* event)
{
    // The status bar shows only the window's own text: hovering a menu item would
    // otherwise replace it with the item's (empty) tip.
    if (event->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A close asked for during a run takes effect once the run has ended.
    if (running_) {
        closeAfterRun_ = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace yoriyori
