// RightToLeftCells: the Arabic cells of a table laid out right to left.
#pragma once

#include <QStyledItemDelegate>

namespace nuvrek::ui {

// Lays the Arabic cells out right to left, so that a verse reads from its
// first word on the right whatever its punctuation. A model tells which
// cells are Arabic by StudyModel::rightToLeftRole, and may say where a text
// too long for its cell is cut by elideRole (a Qt::TextElideMode).
class RightToLeftCells final : public QStyledItemDelegate {
public:
    static constexpr int elideRole = Qt::UserRole + 2;

    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace nuvrek::ui
