#pragma once

#include "Drives.h"

#include <QComboBox>
#include <string>
#include <vector>

namespace yoriyori {

class DirectoryListBox;

// The drive box of the folder picker: the machine's drives with their icons, names and
// volume labels. Each drive remembers its own current folder, as Windows drives do;
// choosing one opens that folder in the linked directory list, which makes it the
// process's current folder. A drive that leads nowhere leaves the box and the list on
// the folder that is really current, and the system's reason goes to the default
// error display.
class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    // Links the box to its directory list, whose environment it shares, and lists the drives.
    void setDirList(DirectoryListBox* dirList, std::vector<Drive> drives = listDrives());

private:
    void driveChosen(int index);
    void folderOpened(const std::string& folder);
    int driveOf(const std::string& folder) const;

    std::vector<Drive> drives_;
    DirectoryListBox* dirList_ = nullptr;
};

} // namespace yoriyori
