/*
 * Stores the names as one run of bytes plus the end of each, and tells the view of them in
 * batches. Names past shown_ are already stored, but index and data refuse their rows until
 * showAdded moves shown_ on.
 */
#include "NameListModel.h"

#include "QtText.h"

namespace yoriyori {

QModelIndex NameListModel::index(int row, int column, const QModelIndex& parent) const
{
    return row >= 0 && row < shown_ && column == 0 && !parent.isValid() ? createIndex(row, column) : QModelIndex();
}

int NameListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.parent().isValid() || index.row() < 0 || index.row() >= shown_)
        return QVariant();
    return toQString(cp_, nameAt(index.row()));
}

void NameListModel::add(std::string_view name)
{
    bytes_ += name;
    ends_.push_back(bytes_.size());
}

void NameListModel::showAdded()
{
    const int added = static_cast<int>(ends_.size());
    // With nothing new, the last row would come before the first, a range beginInsertRows does not
    // accept.
    if (added == shown_) return;
    beginInsertRows(QModelIndex(), shown_, added - 1);
    shown_ = added;
    endInsertRows();
}

void NameListModel::clear()
{
    beginResetModel();
    bytes_.clear();
    ends_.clear();
    shown_ = 0;
    endResetModel();
}

std::string_view NameListModel::nameAt(int row) const
{
    // A name begins where the one before it ends: after "ab" and "cde", ends_ holds 2 and 5, so
    // row 1 is the 3 bytes from 2.
    const std::size_t begin = row == 0 ? 0 : ends_[static_cast<std::size_t>(row) - 1];
    return std::string_view(bytes_).substr(begin, ends_[static_cast<std::size_t>(row)] - begin);
}

} // namespace yoriyori
