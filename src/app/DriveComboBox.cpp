#include "DriveComboBox.h"

#include "AnsiString.h"
#include "DirectoryListBox.h"
#include "QtText.h"

#include <QFileIconProvider>
#include <QFileInfo>

namespace yoriyori {

namespace {

// Windows drive letters are the same in either case.
bool startsWith(PathStyle style, const std::string& folder, const std::string& root)
{
    if (folder.size() < root.size()) return false;
    if (style == PathStyle::Posix) return folder.compare(0, root.size(), root) == 0;
    for (std::size_t i = 0; i < root.size(); ++i)
        if (ansi::asciiLower(folder[i]) != ansi::asciiLower(root[i])) return false;
    return true;
}

bool isInside(PathStyle style, const std::string& folder, const std::string& root)
{
    const char separator = separatorOf(style);
    return startsWith(style, folder, root) &&
           (folder.size() == root.size() || root.back() == separator || folder[root.size()] == separator);
}

} // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, &DriveComboBox::driveChosen);
}

void DriveComboBox::setDirList(DirectoryListBox* dirList, std::vector<Drive> drives)
{
    dirList_ = dirList;
    const CodePage& cp = dirList_->environment().codePage;
    drives_ = std::move(drives);
    clear();
    QFileIconProvider icons;
    for (const Drive& drive : drives_) {
        // A drive root gets the system's icon for that drive where it has one.
        const QFileInfo root(toQString(cp, drive.root));
        const QIcon icon = root.isRoot() ? icons.icon(root) : icons.icon(QFileIconProvider::Drive);
        QString label = toQString(cp, drive.name);
        if (!drive.volumeName.empty()) label += QStringLiteral(" [") + toQString(cp, drive.volumeName) + ']';
        addItem(icon, label);
    }
    connect(dirList_, &DirectoryListBox::directoryOpened, this, &DriveComboBox::folderOpened);
    folderOpened(dirList_->Directory());
}

int DriveComboBox::driveOf(const std::string& folder) const
{
    const PathStyle style = dirList_->environment().pathStyle;
    int best = -1;
    for (int i = 0; i < static_cast<int>(drives_.size()); ++i)
        if (isInside(style, folder, drives_[i].root) &&
            (best < 0 || drives_[i].root.size() > drives_[best].root.size()))
            best = i;
    return best;
}

void DriveComboBox::folderOpened(const std::string& folder)
{
    const int drive = driveOf(folder);
    if (drive >= 0) drives_[drive].currentFolder = folder;
    setCurrentIndex(drive);
}

void DriveComboBox::driveChosen(int index)
{
    if (!dirList_ || index < 0 || index >= static_cast<int>(drives_.size())) return;
    if (driveOf(dirList_->Directory()) == index) return;
    const Drive& drive = drives_[index];
    // A remembered folder that is gone leaves the drive's root; a drive that cannot be
    // entered at all (no medium in it, or gone) shows the folder that is really current,
    // the box following the list, and the system's reason.
    if (!dirList_->setDirectory(drive.currentFolder)) dirList_->openDirectory(drive.root);
}

} // namespace yoriyori
