#include "DirectoryListBox.h"

#include "CurrentFolder.h"
#include "DirectoryLister.h"
#include "QtText.h"
#include "TStringList.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace yoriyori {

namespace {

constexpr int kIndentPerLevel = 8;

class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented(option);
        indented.rect.adjust(index.data(DirectoryListBox::DepthRole).toInt() * kIndentPerLevel, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

// "/" and then every folder on the way down to path, each with its full path.
std::vector<std::pair<std::string, std::string>> ancestorsOf(const std::string& path)
{
    std::vector<std::pair<std::string, std::string>> chain {{"/", "/"}};
    std::size_t start = 1;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) chain.emplace_back(path.substr(start, end - start), path.substr(0, end));
        start = end + 1;
    }
    return chain;
}

std::string childPath(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

} // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent)
    : QListWidget(parent), cp_(CodePage::active()), collator_(WordSortCollator::user())
{
    setItemDelegate(new IndentingDelegate(this));
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryListBox::openItem);
    // A start folder that is gone leaves the home folder, or the root, to start from.
    if (!setDirectory(currentFolder()) && !setDirectory(QFile::encodeName(QDir::homePath()).toStdString()))
        setDirectory("/");
}

bool DirectoryListBox::setDirectory(const std::string& folder)
{
    if (!moveCurrentFolder(folder)) return false;
    directory_ = currentFolder();
    fill();
    emit directoryOpened(directory_);
    return true;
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
    const QByteArray path = item->data(PathRole).toByteArray();
    setDirectory(path.toStdString());
}

void DirectoryListBox::fill()
{
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto addFolder = [&](const QIcon& icon, const std::string& name, const std::string& path, int depth) {
        auto* item = new QListWidgetItem(icon, toQString(cp_, name), this);
        item->setData(PathRole, QByteArray::fromStdString(path));
        item->setData(DepthRole, depth);
        return item;
    };

    int depth = 0;
    QListWidgetItem* open = nullptr;
    for (const auto& [name, path] : ancestorsOf(directory_)) open = addFolder(openIcon, name, path, depth++);

    TStringList subfolders;
    NativeDirectoryLister lister;
    if (const auto listing = lister.list(directory_ == "/" ? directory_ : directory_ + "/")) {
        for (const DirectoryEntry& entry : listing->entries)
            if (entry.isDirectory && entry.name.front() != '.') subfolders.Add(entry.name);
    }
    subfolders.Sort(collator_);
    for (const std::string& name : subfolders) addFolder(closedIcon, name, childPath(directory_, name), depth);
    setCurrentItem(open);
}

} // namespace yoriyori
