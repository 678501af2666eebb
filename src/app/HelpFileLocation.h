#pragma once

#include <QString>
#include <string>

namespace yoriyori {

// The help file that the installation puts with the program: programFolder joined with
// the path from the program's folder to it (beside the program on Windows, in the data
// folder under the prefix elsewhere), in the system's own separators.
QString installedHelpFile(const QString& programFolder);

// The help file that Help shows: "yoriyori.hlp" in the current folder when it is there,
// else the installed one when that exists, else nothing (empty).
std::string helpFileToShow(const std::string& installedHelpFile);

} // namespace yoriyori
