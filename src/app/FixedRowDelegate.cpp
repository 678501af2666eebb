#include "FixedRowDelegate.h"

#include "DesignedMetrics.h"

#include <QListView>

namespace yoriyori {

FixedRowDelegate::FixedRowDelegate(int designedItemHeight, QListView* list)
    : QStyledItemDelegate(list), list_(list), designedItemHeight_(designedItemHeight)
{
}

QSize FixedRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(designedPixels(*list_, designedItemHeight_));
    return size;
}

} // namespace yoriyori
