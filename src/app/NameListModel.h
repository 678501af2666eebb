#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace yoriyori {

// The names that the file list box shows, in the order they were listed. Names come in
// batches, each one insertion at the end, so that adding costs the same however many
// names the list already holds.
class NameListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void append(const QStringList& names);
    void clear();

private:
    QStringList names_;
};

} // namespace yoriyori
