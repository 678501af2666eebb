/*
 * Pins installedHelpFile on Windows: the help file lies directly in the given folder, and the
 * result has backslashes although the folder is passed with forward slashes.
 */
#include "HelpFileLocation.h"

#include <QTest>
#include <memory>

using namespace yoriyori;

// Where the Windows installation puts the help file.
class ShellCommandsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void theInstalledHelpFileIsWhereTheInstallationPutsIt();
};

void ShellCommandsWindowsTest::theInstalledHelpFileIsWhereTheInstallationPutsIt()
{
    QCOMPARE(installedHelpFile(QStringLiteral("C:/yoriyori")), QStringLiteral("C:\\yoriyori\\Yoriyori.hlp"));
    // Folder names outside ASCII must come through unchanged.
    QCOMPARE(installedHelpFile(QStringLiteral("D:/ツール/ソフト")), QStringLiteral("D:\\ツール\\ソフト\\Yoriyori.hlp"));
}

std::unique_ptr<QObject> makeShellCommandsWindowsTest() { return std::make_unique<ShellCommandsWindowsTest>(); }

#include "ShellCommandsTest_win32.moc"
