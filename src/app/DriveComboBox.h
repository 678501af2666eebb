#pragma once

#include <QComboBox>
#include <string>
#include <vector>

namespace yoriyori {

class DirectoryListBox;

// The drive box of the folder picker. On POSIX the drives are the file systems a user
// picks from: the root, the home folder's file system and mounted media. Each drive
// remembers its own current folder, as Windows drives do; choosing one opens that
// folder in the linked directory list.
class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    void setDirList(DirectoryListBox* dirList);

private:
    struct Drive {
        std::string root;
        std::string current;
    };

    void driveChosen(int index);
    void folderOpened(const std::string& folder);
    int driveOf(const std::string& folder) const;

    std::vector<Drive> drives_;
    DirectoryListBox* dirList_ = nullptr;
};

} // namespace yoriyori
