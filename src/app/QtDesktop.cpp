#include "QtDesktop.h"

#include <QApplication>
#include <QMessageBox>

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

void QtDesktop::showException(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, title_, QString::fromStdString(message), QMessageBox::Ok);
    box.exec();
}

} // namespace yoriyori
