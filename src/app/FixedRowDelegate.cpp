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

void FixedRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A stand-in face can be a pixel taller than the designed face's rows (IPAPGothic's
    // 13 pixels at 12): its text then stands on the row's bottom, so that underscores
    // and the feet of the letters stay in the row, and only the empty top is cut.
    if (option->fontMetrics.height() > designedPixels(*list_, designedItemHeight_))
        option->displayAlignment = (option->displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignBottom;
}

} // namespace yoriyori
