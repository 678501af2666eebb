/*
 * Sets up the application's look and catches what event handlers throw. notify() wraps the
 * delivery of an event, and the showException overloads turn an exception into text and pass it to
 * the desktop, or to stderr while none is set.
 */
#include "YoriyoriApplication.h"

#include "DesignedMetrics.h"
#include "Desktop.h"
#include "ToolMessages.h"
#include "UserLanguage.h"

#include <QIcon>
#include <cstdio>
#include <exception>
#include <new>

// The pictures live in a static library; this keeps them linked in.
static void initResources() { Q_INIT_RESOURCE(yoriyori); }

namespace yoriyori {

// The base is built before translation_, which needs an existing application to install its
// translator.
YoriyoriApplication::YoriyoriApplication(int& argc, char** argv)
    : QApplication(argc, argv), translation_(userLanguage())
{
    initResources();
    substituteDesignedFont();
    // QApplication takes ownership of the style.
    setStyle(new DesignedMetricsStyle);
    setWindowIcon(QIcon(QStringLiteral(":/MAINICON.png")));
}

bool YoriyoriApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showException(e);
    } catch (...) {
        showException("Unknown exception");
    }
    // The event counts as not handled, and control returns to the event loop.
    return false;
}

void YoriyoriApplication::showCaughtException(const std::string& message)
{
    // The cast gives null when there is no application yet or it is of another class; the text
    // then goes to stderr.
    if (auto* app = qobject_cast<YoriyoriApplication*>(QCoreApplication::instance()))
        app->showException(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}

void YoriyoriApplication::showException(const std::exception& exception)
{
    // The cast also matches classes derived from bad_alloc.
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&exception) != nullptr;
    showException(outOfMemory ? message::inUserLanguage(message::kOutOfMemory) : exception.what());
}

void YoriyoriApplication::showException(const std::string& message)
{
    if (desktop_)
        desktop_->showException(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}

} // namespace yoriyori
