#pragma once

#include "EngineEnvironment.h"

#include <QListWidget>
#include <string>

namespace yoriyori {

// The folder list of the folder picker: the open folder's chain from its root ("/" or
// "C:\") with open-folder icons, indented by depth, then its subfolders with
// closed-folder icons, sorted by name. Double-click or Enter opens a folder, which
// also becomes the process's current folder; a folder that cannot be entered leaves
// the list on the folder that is really current, and a message naming the folder and
// the system's reason goes to the application's default error display, from the list
// itself: no exception leaves it. Every item keeps its folder's path as bytes. Code
// page, collation, listing and path style are the window's.
class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    // Takes the window's environment, which must outlive the list's use of it, and opens
    // the process's current folder (the home folder or a root when that is gone).
    void setEnvironment(const EngineEnvironment& environment);
    const EngineEnvironment& environment() const { return *environment_; }

    // The open folder: no trailing separator except at the root.
    const std::string& Directory() const { return directory_; }
    // Opens folder and moves the current folder there; false when it cannot be entered
    // or the list has no environment yet.
    bool setDirectory(const std::string& folder);
    // The same for a folder the user asked for: when it cannot be entered, the list
    // shows the current folder again and the application's default error display
    // "フォルダーを開けません: folder (the system's reason)".
    void openDirectory(const std::string& folder);

    static constexpr int PathRole = Qt::UserRole;
    static constexpr int DepthRole = Qt::UserRole + 1;

signals:
    void directoryOpened(const std::string& folder);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openItem(QListWidgetItem* item);
    void showCurrentFolder();
    void fill();

    const EngineEnvironment* environment_ = nullptr;
    std::string directory_;
};

} // namespace yoriyori
