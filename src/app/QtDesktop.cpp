#include "QtDesktop.h"

#include "HelpViewer.h"
#include "ShellOpen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace yoriyori {

namespace {

constexpr qint64 kDispatchIntervalMs = 5;

} // namespace

QtDesktop::QtDesktop(QString title) : title_(std::move(title)) {}

void QtDesktop::showMessage(const std::string& text)
{
    // Without a parent the box is centred on the screen.
    QMessageBox box(QMessageBox::NoIcon, title_, QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

void QtDesktop::beep() { QApplication::beep(); }

void QtDesktop::processMessages()
{
    if (sinceDispatch_.isValid() && sinceDispatch_.elapsed() < kDispatchIntervalMs) return;
    QApplication::processEvents();
    sinceDispatch_.start();
}

bool QtDesktop::open(const std::string& name)
{
#ifdef _WIN32
    return shellExecuteOpen(name);
#else
    switch (openRouteOf(name)) {
    case OpenRoute::Missing:
        return false;
    case OpenRoute::HelpViewer:
        showHelp(name);
        return true;
    case OpenRoute::DefaultProgram:
        break;
    }
    const QString path = QFileInfo(QFile::decodeName(QByteArray::fromStdString(name))).absoluteFilePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

void QtDesktop::showHelp(const std::string& helpFile)
{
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
