#pragma once

#include "UserLanguage.h"

#include <QString>
#include <string>

namespace yoriyori {

// The help file in a language, as the installation names it: Yoriyori.hlp in Japanese,
// Yoriyori-en.hlp in English.
QString installedHelpFileName(UserLanguage language);

// The help file that the installation puts with the program: programFolder joined with
// the path from the program's folder to the help file in the language (beside the program
// on Windows, in the data folder under the prefix elsewhere), in the system's own separators.
QString installedHelpFile(const QString& programFolder, UserLanguage language = userLanguage());

// The help file that Help shows: the language's help file of the current folder
// ("yoriyori.hlp", in English "yoriyori-en.hlp") when it is there, else the installed one
// when that exists, else nothing (empty).
std::string helpFileToShow(const std::string& installedHelpFile, UserLanguage language = userLanguage());

} // namespace yoriyori
