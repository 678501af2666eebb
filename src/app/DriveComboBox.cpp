#include "DriveComboBox.h"

#include "DirectoryListBox.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QStorageInfo>

namespace yoriyori {

namespace {

bool isMediaMount(const QString& root)
{
    return root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/mnt/")) ||
           root.startsWith(QLatin1String("/run/media/"));
}

bool isInside(const std::string& folder, const std::string& root)
{
    if (root == "/") return !folder.empty() && folder.front() == '/';
    return folder == root || (folder.size() > root.size() && folder.compare(0, root.size(), root) == 0 &&
                              folder[root.size()] == '/');
}

} // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent)
{
    const QString homeRoot = QStorageInfo(QDir::homePath()).rootPath();
    const std::string home = QFile::encodeName(QDir::homePath()).toStdString();
    QFileIconProvider icons;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (!volume.isValid() || !volume.isReady()) continue;
        if (root != QLatin1String("/") && root != homeRoot && !isMediaMount(root)) continue;
        Drive drive {QFile::encodeName(root).toStdString(), {}};
        drive.current = root == homeRoot && root != QLatin1String("/") ? home : drive.root;
        const QString label = volume.name().isEmpty() ? root : root + QStringLiteral(" [") + volume.name() + ']';
        if (root == QLatin1String("/")) {
            drives_.insert(drives_.begin(), drive);
            insertItem(0, icons.icon(QFileIconProvider::Drive), label);
        } else {
            drives_.push_back(drive);
            addItem(icons.icon(QFileIconProvider::Drive), label);
        }
    }
    if (drives_.empty() || drives_.front().root != "/") {
        drives_.insert(drives_.begin(), Drive {"/", "/"});
        insertItem(0, icons.icon(QFileIconProvider::Drive), QStringLiteral("/"));
    }
    connect(this, &QComboBox::activated, this, &DriveComboBox::driveChosen);
}

void DriveComboBox::setDirList(DirectoryListBox* dirList)
{
    dirList_ = dirList;
    connect(dirList_, &DirectoryListBox::directoryOpened, this, &DriveComboBox::folderOpened);
    folderOpened(dirList_->Directory());
}

int DriveComboBox::driveOf(const std::string& folder) const
{
    int best = 0;
    for (int i = 0; i < static_cast<int>(drives_.size()); ++i)
        if (isInside(folder, drives_[i].root) && drives_[i].root.size() > drives_[best].root.size()) best = i;
    return best;
}

void DriveComboBox::folderOpened(const std::string& folder)
{
    const int drive = driveOf(folder);
    drives_[drive].current = folder;
    setCurrentIndex(drive);
}

void DriveComboBox::driveChosen(int index)
{
    if (!dirList_ || index < 0 || index >= static_cast<int>(drives_.size())) return;
    if (driveOf(dirList_->Directory()) == index) return;
    Drive& drive = drives_[index];
    // A remembered folder that is gone leaves the drive's root.
    if (!dirList_->setDirectory(drive.current)) dirList_->setDirectory(drive.root);
}

} // namespace yoriyori
