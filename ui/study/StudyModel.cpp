// The study table's cells, headers, totals and sorting, read from the table when drawn.
#include "ui/study/StudyModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <numeric>

#include "ui/CodePage.h"

namespace nuvrek::ui {
namespace {

// Empty cells first, then numbers by value, then texts by their bytes.
bool cellBefore(const Cell& a, const Cell& b)
{
    // Different kinds order none, then number, then text: an empty cell comes before 3, and 3
    // before any text, whatever the values; cells of the same kind compare by value.
    if (a.kind != b.kind)
        return a.kind == Cell::Kind::none || (a.kind == Cell::Kind::number && b.kind == Cell::Kind::text);
    if (a.kind == Cell::Kind::number)
        return a.number < b.number;
    return a.text < b.text;
}

}  // namespace

// With no table, as after setTable(nullptr), the span is empty, so the model reports no columns.
std::span<const std::string_view> ShownRows::columns() const
{
    if (!table_)
        return {};
    return table_->columns();
}

// Maps the shown row to the table's row through order_; there is no bounds check, so `row` must be
// below rowCount().
Cell ShownRows::cell(std::size_t row, std::size_t column) const
{
    return table_->cell(static_cast<std::size_t>(order_[row]), column);
}

StudyModel::StudyModel(QObject* parent) : QAbstractTableModel(parent) {}

// Resets the whole model, since the columns, rows and their order may all change. A sort column
// past the new width is dropped: column 7 on a table of 5 columns falls back to -1, the table's
// order; a column that still exists keeps the sort.
void StudyModel::setTable(std::shared_ptr<const StudyTable> table)
{
    beginResetModel();
    table_ = std::move(table);
    // shown_ borrows the raw pointer while table_ owns the table, so it lives as long as the model
    // shows it.
    shown_.table_ = table_.get();
    arabicColumns_.clear();
    for (const std::string_view name : shown_.columns())
        arabicColumns_.push_back(name == "text" || name == "word" || name == "contains" || name == "text_a"
                                 || name == "text_b");
    if (sortColumn_ >= static_cast<int>(arabicColumns_.size()))
        sortColumn_ = -1;
    orderRows();
    endResetModel();
}

// Only the font role is signalled, across every cell; an empty model is skipped, since index(-1,
// ...) would give no valid range.
void StudyModel::setArabicFont(const QFont& font)
{
    arabicFont_ = font;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
}

bool StudyModel::isArabicColumn(int column) const
{
    return column >= 0 && column < static_cast<int>(arabicColumns_.size())
           && arabicColumns_[static_cast<std::size_t>(column)];
}

int StudyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.rowCount());
}

int StudyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.columns().size());
}

QVariant StudyModel::data(const QModelIndex& index, int role) const
{
    // An index outside the current rows or columns gives an empty QVariant rather than reading
    // past order_.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Cell cell = shown_.cell(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column()));
    const bool arabic = isArabicColumn(index.column());
    switch (role) {
        case Qt::ToolTipRole:
            // A verse too long for its column is read whole here.
            if (!arabic)
                return {};
            // For an Arabic column the tooltip is exactly the display text below.
            [[fallthrough]];
        case Qt::DisplayRole:
            if (cell.kind == Cell::Kind::number)
                return QString::number(cell.number);
            // Text cells are decoded from their bytes under the Arabic code page; an empty cell
            // shows an empty string, not a null variant.
            if (cell.kind == Cell::Kind::text)
                return decodeBytes(cell.text, Charset::arabic);
            return QString();
        case Qt::TextAlignmentRole:
            // Absolute: a right-to-left cell would otherwise mirror it.
            if (cell.kind == Cell::Kind::number || arabic)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        case Qt::FontRole:
            if (arabic)
                return arabicFont_;
            return {};
        case rightToLeftRole:
            return arabic;
        default:
            return {};
    }
}

namespace {

// The columns of the study tables, the concordance and the test list. The
// names are the tables' own (exports and nuvrek-report print them); only
// the headers and the status line show them translated.
constexpr std::array shownColumns = {
    QT_TRANSLATE_NOOP("StudyColumns", "line"),
    QT_TRANSLATE_NOOP("StudyColumns", "reference"),
    QT_TRANSLATE_NOOP("StudyColumns", "chapter"),
    QT_TRANSLATE_NOOP("StudyColumns", "verses"),
    QT_TRANSLATE_NOOP("StudyColumns", "words"),
    QT_TRANSLATE_NOOP("StudyColumns", "letters"),
    QT_TRANSLATE_NOOP("StudyColumns", "counted"),
    QT_TRANSLATE_NOOP("StudyColumns", "value"),
    QT_TRANSLATE_NOOP("StudyColumns", "tokens"),
    QT_TRANSLATE_NOOP("StudyColumns", "text"),
    QT_TRANSLATE_NOOP("StudyColumns", "word"),
    QT_TRANSLATE_NOOP("StudyColumns", "count"),
    QT_TRANSLATE_NOOP("StudyColumns", "before"),
    QT_TRANSLATE_NOOP("StudyColumns", "match"),
    QT_TRANSLATE_NOOP("StudyColumns", "after"),
    QT_TRANSLATE_NOOP("StudyColumns", "found"),
    QT_TRANSLATE_NOOP("StudyColumns", "n"),
    QT_TRANSLATE_NOOP("StudyColumns", "table"),
    QT_TRANSLATE_NOOP("StudyColumns", "contains"),
    QT_TRANSLATE_NOOP("StudyColumns", "divisor"),
    QT_TRANSLATE_NOOP("StudyColumns", "multiples"),
    QT_TRANSLATE_NOOP("StudyColumns", "rows"),
    QT_TRANSLATE_NOOP("StudyColumns", "expected"),
    QT_TRANSLATE_NOOP("StudyColumns", "convention"),
    QT_TRANSLATE_NOOP("StudyColumns", "p letter shuffles"),
    QT_TRANSLATE_NOOP("StudyColumns", "p word shuffles"),
    QT_TRANSLATE_NOOP("StudyColumns", "p drawn"),
};

}  // namespace

// A linear search over the known names, comparing contents; a match is translated in the
// "StudyColumns" context. A name not listed, such as "text_a", is returned as its Latin-1 bytes,
// untranslated.
QString shownColumnName(std::string_view name)
{
    for (const char* known : shownColumns)
        if (name == known)
            return QCoreApplication::translate("StudyColumns", known);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Only the display role has a header. Rows number from 1, so section 0 shows 1; a horizontal
// section outside `columns` gives an empty QVariant.
QVariant studyTableHeader(std::span<const std::string_view> columns, int section, Qt::Orientation orientation, int role)
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= static_cast<int>(columns.size()))
        return {};
    return shownColumnName(columns[static_cast<std::size_t>(section)]);
}

QVariant StudyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return studyTableHeader(shown_.columns(), section, orientation, role);
}

void StudyModel::sort(int column, Qt::SortOrder order)
{
    // layoutAboutToBeChanged comes before order_ changes, and layoutChanged only after the
    // persistent indexes are moved, so views never see rows between the two orders.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The view's selection and current cell follow their rows to where they
    // are shown now.
    const QModelIndexList before = persistentIndexList();
    // Each persistent index is remembered by its table row, which the sort does not change.
    std::vector<std::int32_t> tableRows;
    tableRows.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& kept : before)
        tableRows.push_back(shown_.order_[static_cast<std::size_t>(kept.row())]);
    sortColumn_ = column;
    sortOrder_ = order;
    orderRows();
    // shownAt inverts order_: if order_ becomes [1, 2, 0], table row 0 is at shown row 2, so an
    // index that was on table row 0 moves to row 2, in the same column.
    std::vector<int> shownAt(shown_.order_.size());
    for (std::size_t row = 0; row < shown_.order_.size(); ++row)
        shownAt[static_cast<std::size_t>(shown_.order_[row])] = static_cast<int>(row);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.push_back(
            index(shownAt[static_cast<std::size_t>(tableRows[static_cast<std::size_t>(i)])], before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void StudyModel::orderRows()
{
    std::vector<std::int32_t>& rows = shown_.order_;
    rows.resize(table_ ? table_->rowCount() : 0);
    // Starts from the table's order each time, so a sort never builds on an earlier one; with no
    // table or no sort column that identity order stands, and is empty when there is no table.
    std::iota(rows.begin(), rows.end(), 0);
    if (!table_ || sortColumn_ < 0)
        return;
    const auto column = static_cast<std::size_t>(sortColumn_);
    // A row's cells may be counted when asked (a verse's figures are), so
    // the column is read once, not at each of the sort's comparisons.
    std::vector<Cell> cells(rows.size());
    // rows is still the identity here, so table row i's cell lands at cells[i], which cellOf then
    // reads by table row.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = table_->cell(i, column);
    const auto cellOf = [&](std::int32_t row) -> const Cell& { return cells[static_cast<std::size_t>(row)]; };
    // Stable, so that equal cells keep the table's order either way.
    if (sortOrder_ == Qt::AscendingOrder)
        std::stable_sort(rows.begin(), rows.end(),
                         [&](std::int32_t a, std::int32_t b) { return cellBefore(cellOf(a), cellOf(b)); });
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [&](std::int32_t a, std::int32_t b) { return cellBefore(cellOf(b), cellOf(a)); });
}

}  // namespace nuvrek::ui
