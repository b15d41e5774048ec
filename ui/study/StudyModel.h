// The view's model over a study table, and the rows it shows in their order.
#pragma once

#include <QAbstractTableModel>
#include <QFont>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/study/StudyTable.h"

namespace nuvrek::ui {

// The rows of a table in the order they are shown, read through to the
// table: what the view draws and what an export writes.
class ShownRows final : public StudyTable {
public:
    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override { return order_.size(); }
    Cell cell(std::size_t row, std::size_t column) const override;

    const StudyTable* table() const { return table_; }
    // The table's row that shown row `row` is.
    std::int32_t tableRow(std::size_t row) const { return order_[row]; }

private:
    friend class StudyModel;
    const StudyTable* table_ = nullptr;
    std::vector<std::int32_t> order_;
};

// A column's name as the window shows it, in the window's language; a name
// it has no translation for is shown as it is. An export and a study record
// name the columns as the table does, never by this.
QString shownColumnName(std::string_view name);

// The header of a view over a table of `columns`: their names across, in the
// window's language, the rows numbered from 1 down.
QVariant studyTableHeader(std::span<const std::string_view> columns, int section, Qt::Orientation orientation,
                          int role);

// A view's model over a study table: each cell is read from the table when
// drawn, never copied. Numbers sort as numbers and sit on the right; the
// Arabic columns ("text", "word", "contains", a comparison's "text_a" and
// "text_b") are decoded from Windows-1256 and laid out
// right to left.
class StudyModel final : public QAbstractTableModel {
public:
    // Whether a cell's text runs right to left (a bool, for the delegate).
    static constexpr int rightToLeftRole = Qt::UserRole + 1;

    explicit StudyModel(QObject* parent = nullptr);

    // Shows `table` (nothing: no rows), keeping the current sort.
    void setTable(std::shared_ptr<const StudyTable> table);
    const ShownRows& shown() const { return shown_; }

    // The font of the Arabic columns.
    void setArabicFont(const QFont& font);
    bool isArabicColumn(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void orderRows();

    std::shared_ptr<const StudyTable> table_;
    ShownRows shown_;
    std::vector<bool> arabicColumns_;
    QFont arabicFont_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace nuvrek::ui
