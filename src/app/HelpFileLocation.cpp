#include "HelpFileLocation.h"

#include "CurrentFolder.h"

#include <QDir>

namespace yoriyori {

QString installedHelpFile(const QString& programFolder)
{
    return QDir::toNativeSeparators(
        QDir::cleanPath(programFolder + QStringLiteral("/" YORIYORI_HELP_FILE_FROM_PROGRAM)));
}

std::string helpFileToShow(const std::string& installedHelpFile)
{
    const std::string inCurrentFolder = "yoriyori.hlp";
    if (isExistingFile(inCurrentFolder)) return inCurrentFolder;
    if (!installedHelpFile.empty() && isExistingFile(installedHelpFile)) return installedHelpFile;
    return {};
}

} // namespace yoriyori
