#pragma once

#include "CodePage.h"

#include <QString>
#include <string>
#include <string_view>

namespace yoriyori {

// Code-page bytes shown in a widget, and a widget's text as code-page bytes. On Windows
// a character outside the code page is shown as itself, and typed it becomes its escape
// (ForeignChar.h), so a name keeps naming its file.
QString toQString(const CodePage& cp, std::string_view bytes);
std::string toCodePage(const CodePage& cp, const QString& text);

} // namespace yoriyori
