#pragma once

#include "HelpViewer.h"

#include <QApplication>
#include <QList>
#include <string>

namespace yoriyori::test {

// The message of a request the desktop could not carry out.
inline const std::string kOpenFailed = "実行できませんでした。";

// The help viewers that are open now.
inline QList<HelpViewer*> helpViewers()
{
    QList<HelpViewer*> viewers;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<HelpViewer*>(w)) viewers << v;
    return viewers;
}

} // namespace yoriyori::test
