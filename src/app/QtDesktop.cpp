/*
 * Shows message boxes, rings the bell, runs the event queue and opens files through Qt. A name to
 * open goes to the help viewer if it is a help file, otherwise to the default program. That second
 * call is given processMessages as a callback, so event handlers can run while open() is still on
 * the stack; awaited_ holds the names being waited for and stops a nested request for the same
 * one.
 */
#include "QtDesktop.h"

#include "AnsiString.h"
#include "Beep.h"
#include "CurrentFolder.h"
#include "HelpViewer.h"
#include "ShellOpen.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <string_view>

namespace yoriyori {

namespace {

// An existing file (not a folder) whose name ends in ".hlp", in any case.
bool isHelpFile(const std::string& name)
{
    constexpr std::string_view kExtension = ".hlp";
    // Sizes are unsigned: for "a.b", 3 - 4 would wrap round below and substr would throw.
    if (name.size() < kExtension.size()) return false;
    return ansi::equalsIgnoringAsciiCase(std::string_view(name).substr(name.size() - kExtension.size()), kExtension) &&
           isExistingFile(name);
}

} // namespace

QtDesktop::QtDesktop(QString title) : title_(std::move(title)) {}

void QtDesktop::showMessage(const std::string& text)
{
    // Without a parent the box is centred on the screen.
    QMessageBox box(QMessageBox::NoIcon, title_, QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

void QtDesktop::beep() { informationBeep(QApplication::beep); }

void QtDesktop::processMessages() { QApplication::processEvents(); }

void QtDesktop::processMessagesWithoutInput() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

bool QtDesktop::open(const std::string& name)
{
    if (isHelpFile(name)) {
        showHelp(name);
        return true;
    }
    // The name goes in before the call, because a handler run by the callback may ask for it
    // again; insert then reports false.
    if (!awaited_.insert(name).second) return true;
    const bool opened = openWithDefaultProgram(name, [this] { processMessages(); });
    awaited_.erase(name);
    return opened;
}

void QtDesktop::showHelp(const std::string& helpFile)
{
    // The name is in the system's file-name encoding, hence decodeName and not fromStdString,
    // which reads UTF-8.
    auto* viewer = new HelpViewer(QFile::decodeName(QByteArray::fromStdString(helpFile)));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void QtDesktop::showException(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, title_, QString::fromStdString(message), QMessageBox::Ok);
    box.exec();
}

} // namespace yoriyori
