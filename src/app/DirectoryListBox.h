#pragma once

#include "CodePage.h"
#include "WordSortCollator.h"

#include <QListWidget>
#include <string>

namespace yoriyori {

// The folder list of the folder picker: the open folder's ancestors with open-folder
// icons, indented by depth, then its subfolders with closed-folder icons, sorted by
// name. Double-click or Enter opens a folder, which also becomes the process's
// current folder. Every item keeps its folder's path as bytes.
class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    // The open folder: no trailing separator except at the root.
    const std::string& Directory() const { return directory_; }
    // Opens folder and moves the current folder there; false when it cannot be entered.
    bool setDirectory(const std::string& folder);

    static constexpr int PathRole = Qt::UserRole;
    static constexpr int DepthRole = Qt::UserRole + 1;

signals:
    void directoryOpened(const std::string& folder);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openItem(QListWidgetItem* item);
    void fill();

    CodePage cp_;
    WordSortCollator collator_;
    std::string directory_;
};

} // namespace yoriyori
