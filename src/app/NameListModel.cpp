#include "NameListModel.h"

namespace yoriyori {

int NameListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.parent().isValid() || index.row() < 0 || index.row() >= names_.size())
        return QVariant();
    return names_.at(index.row());
}

void NameListModel::append(const QStringList& names)
{
    if (names.isEmpty()) return;
    const int first = static_cast<int>(names_.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(names.size()) - 1);
    names_ += names;
    endInsertRows();
}

void NameListModel::clear()
{
    beginResetModel();
    names_.clear();
    endResetModel();
}

} // namespace yoriyori
