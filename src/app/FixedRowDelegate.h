#pragma once

#include <QStyledItemDelegate>

class QListView;

namespace yoriyori {

// Rows of a list box all of its designed item height (in pixels at the designed font,
// scaled with the font the list shows). With the list's uniform item sizes, a list of
// any length is laid out without measuring its rows one by one.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    FixedRowDelegate(int designedItemHeight, QListView* list);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const QListView* list_;
    int designedItemHeight_;
};

} // namespace yoriyori
