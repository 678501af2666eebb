/*
 * Shows a folder's chain and subfolders as list rows and keeps them in step with the process's
 * current folder. Each way of opening a folder first tries to move the current folder, then goes
 * through showCurrentFolder, which reads it back, rebuilds the rows and emits directoryOpened. An
 * environment has to be set before a folder can be opened.
 */
#include "DirectoryListBox.h"
#include "DirectoryLister.h"

#include "CurrentFolder.h"
#include "DirectoryPath.h"
#include "FixedRowDelegate.h"
#include "FolderChain.h"
#include "QtText.h"
#include "ShownName.h"
#include "TStringList.h"
#include "YoriyoriApplication.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QStyle>

namespace yoriyori {

namespace {

constexpr int kIndentPerLevel = 8;
constexpr int kDesignedItemHeight = 16;

class IndentingDelegate : public FixedRowDelegate {
public:
    explicit IndentingDelegate(QListView* list) : FixedRowDelegate(kDesignedItemHeight, list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented(option);
        // Only the left edge moves: depth 2 starts the row 16 pixels further right and leaves its
        // right edge in place.
        indented.rect.adjust(index.data(DirectoryListBox::DepthRole).toInt() * kIndentPerLevel, 0, 0, 0);
        FixedRowDelegate::paint(painter, indented, index);
    }
};

} // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new IndentingDelegate(this));
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryListBox::openItem);
}

void DirectoryListBox::setEnvironment(const EngineEnvironment& environment)
{
    environment_ = &environment;
    // A start folder that is gone leaves the home folder, or the root, to start from.
    const auto native = [](const QString& path) {
        // Folders are handled as bytes in the file system's encoding, so Qt's path is encoded here
        // and not passed on as UTF-16.
        return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
    };
    // Each attempt that succeeds has already filled the list, and the short circuit skips the
    // remaining ones.
    if (!setDirectory(currentFolder()) && !setDirectory(native(QDir::homePath())))
        setDirectory(native(QDir::rootPath()));
}

bool DirectoryListBox::setDirectory(const std::string& folder)
{
    // The environment is tested first, so without one the current folder does not move, and fill
    // can rely on the pointer.
    if (!environment_ || !moveCurrentFolder(folder)) return false;
    showCurrentFolder();
    return true;
}

void DirectoryListBox::openDirectory(const std::string& folder)
{
    if (!environment_) return;
    try {
        enterFolder(folder);
    } catch (const FolderError& e) {
        // The folder shown may be gone as well, or hold one fewer subfolder.
        showCurrentFolder();
        const CodePage& cp = environment_->codePage;
        const QString shownPath = toQString(cp, shownName(folder, cp, environment_->legacyCharset));
        YoriyoriApplication::showCaughtException(
            tr("フォルダーを開けません: %1 (%2)").arg(shownPath, QString::fromStdString(e.what())).toStdString());
        return;
    }
    showCurrentFolder();
}

void DirectoryListBox::showCurrentFolder()
{
    // Taken from the process and not from the caller's argument, so after a failed attempt the
    // list still shows where the process really is.
    directory_ = currentFolder();
    fill();
    emit directoryOpened(directory_);
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        openItem(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirectoryListBox::openItem(QListWidgetItem* item)
{
    if (!item) return;
    // The path is copied out before opening, because fill clears the list and thereby deletes this
    // item.
    const QByteArray path = item->data(PathRole).toByteArray();
    openDirectory(path.toStdString());
}

void DirectoryListBox::fill()
{
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const CodePage& cp = environment_->codePage;
    const PathStyle style = environment_->pathStyle;
    // Constructing an item with the list as parent appends it and gives the list ownership, so
    // rows stand in the order of the calls.
    auto addFolder = [&](const QIcon& icon, const std::string& name, const std::string& path, int depth) {
        auto* item = new QListWidgetItem(icon, toQString(cp, shownName(name, cp, environment_->legacyCharset)), this);
        item->setData(PathRole, QByteArray::fromStdString(path));
        item->setData(DepthRole, depth);
        return item;
    };

    int depth = 0;
    QListWidgetItem* open = nullptr;
    // After the loop, open is the last folder of the chain and depth is one more than its own. A
    // chain of three has depths 0, 1 and 2, and the subfolders get 3.
    for (const auto& [name, path] : folderChain(cp, style, directory_)) open = addFolder(openIcon, name, path, depth++);

    const std::string parent = directoryPath(cp, style, directory_);
    TStringList subfolders;
    // A listing that fails leaves the chain alone on show, without a message.
    if (const auto listing = environment_->lister->list(parent)) {
        for (const DirectoryEntry& entry : listing->entries)
            if (entry.isDirectory && entry.name.front() != '.') subfolders.Add(entry.name);
    }
    subfolders.Sort(environment_->collator);
    // The name is appended directly, so parent has to end with a separator.
    for (const std::string& name : subfolders) addFolder(closedIcon, name, parent + name, depth);
    // Selects the open folder itself, so Enter without moving first opens it again and rereads its
    // subfolders.
    setCurrentItem(open);
}

} // namespace yoriyori
