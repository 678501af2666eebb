/*
 * Names the help file for a language and picks the one to show, a copy in the current folder
 * coming before the installed one.
 */
#include "HelpFileLocation.h"

#include "CurrentFolder.h"

#include <QDir>

namespace yoriyori {

QString installedHelpFileName(UserLanguage language)
{
    return language == UserLanguage::Japanese ? QStringLiteral("Yoriyori.hlp") : QStringLiteral("Yoriyori-en.hlp");
}

QString installedHelpFile(const QString& programFolder, UserLanguage language)
{
    // cleanPath folds away any .. steps and doubled slashes from the join.
    return QDir::toNativeSeparators(QDir::cleanPath(
        programFolder + QStringLiteral("/" YORIYORI_HELP_FOLDER_FROM_PROGRAM "/") + installedHelpFileName(language)));
}

std::string helpFileToShow(const std::string& installedHelpFile, UserLanguage language)
{
    const std::string inCurrentFolder = language == UserLanguage::Japanese ? "yoriyori.hlp" : "yoriyori-en.hlp";
    // Returned as a bare name, so it is good only while the current folder stays the same.
    if (isExistingFile(inCurrentFolder)) return inCurrentFolder;
    if (!installedHelpFile.empty() && isExistingFile(installedHelpFile)) return installedHelpFile;
    return {};
}

} // namespace yoriyori
