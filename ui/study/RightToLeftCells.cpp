// Laying out a cell right to left when its model says it is Arabic.
#include "ui/study/RightToLeftCells.h"

#include "ui/study/StudyModel.h"

namespace nuvrek::ui {

void RightToLeftCells::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(StudyModel::rightToLeftRole).toBool())
        option->direction = Qt::RightToLeft;
    if (const QVariant elide = index.data(elideRole); elide.isValid())
        option->textElideMode = static_cast<Qt::TextElideMode>(elide.toInt());
}

}  // namespace nuvrek::ui
