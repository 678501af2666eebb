#pragma once

#include "CodePage.h"

#include <QAbstractListModel>
#include <string>
#include <string_view>
#include <vector>

namespace yoriyori {

// The names that the file list box shows, in the order they were listed. Names are added
// as code-page bytes, held until shown, and shown in batches, each one insertion at the
// end, so that adding costs the same however many names the list already holds. A name
// becomes text only when the list asks for its row, so that a run listing a million
// names converts only those the list paints.
class NameListModel : public QAbstractListModel {
public:
    explicit NameListModel(const CodePage& cp) : cp_(cp) {}

    // Asked for every row at each layout of the list: without the base's virtual calls.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Holds name, to be shown with the next batch.
    void add(std::string_view name);
    // Shows the names held since the last batch.
    void showAdded();
    void clear();

private:
    std::string_view nameAt(int row) const;

    const CodePage& cp_;
    std::string bytes_;             // the names one after another
    std::vector<std::size_t> ends_; // where each name ends in bytes_
    int shown_ = 0;                 // the rows the list has been told of
};

} // namespace yoriyori
