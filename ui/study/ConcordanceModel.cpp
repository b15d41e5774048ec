// The concordance's cells, headers and sorting, read from the concordance when drawn.
#include "ui/study/ConcordanceModel.h"

#include <algorithm>

#include "ui/CodePage.h"
#include "ui/study/RightToLeftCells.h"
#include "ui/study/StudyModel.h"

namespace nuvrek::ui {
namespace {

bool isArabic(int column)
{
    return column == ConcordanceModel::before || column == ConcordanceModel::match || column == ConcordanceModel::after;
}

// The verse's words from the first before the match to the last after it,
// as they stand in its text; a row cut short has its fields as shown, the
// cut marks included, joined by a space.
Text contextOf(const ConcordanceRow& row)
{
    if (!row.anyCut()) {
        const char* start = row.before.empty() ? row.match.data() : row.before.data();
        const char* end = row.after.empty() ? row.match.data() + row.match.size() : row.after.data() + row.after.size();
        return Text(start, static_cast<std::size_t>(end - start));
    }
    Text context;
    const std::array<Cell, 5> cells = row.cells();
    for (const int column : {ConcordanceModel::before, ConcordanceModel::match, ConcordanceModel::after}) {
        const Cell& cell = cells[static_cast<std::size_t>(column)];
        if (cell.text.empty())
            continue;
        if (!context.empty())
            context += ' ';
        forEachShownPiece(cell, [&](std::string_view piece) { context += piece; });
    }
    return context;
}

ConcordanceSort sortOf(int column)
{
    if (column == ConcordanceModel::before)
        return ConcordanceSort::before;
    if (column == ConcordanceModel::after)
        return ConcordanceSort::after;
    return ConcordanceSort::line;
}

}  // namespace

ConcordanceModel::ConcordanceModel(QObject* parent) : QAbstractTableModel(parent) {}

void ConcordanceModel::fill(const TextLines& verses, std::string_view selection)
{
    beginResetModel();
    // The rows point into the text: a copy of the model's own, so that they
    // stay whatever becomes of the window's.
    verses_ = verses;
    concordance_ = buildConcordance(verses_, selection);
    // Built in line order: only another order needs a sort.
    if (sortColumn_ >= 0 && !(sortColumn_ == line && sortOrder_ == Qt::AscendingOrder))
        putInOrder();
    endResetModel();
}

void ConcordanceModel::setArabicFont(const QFont& font)
{
    arabicFont_ = font;
    if (rowCount() > 0)
        emit dataChanged(index(0, before), index(rowCount() - 1, after), {Qt::FontRole});
}

bool ConcordanceModel::sorts(int column)
{
    return column == line || column == before || column == after;
}

int ConcordanceModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(concordance_.size());
}

int ConcordanceModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(listing_.columns().size());
}

QVariant ConcordanceModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const int column = index.column();
    const bool arabic = isArabic(column);
    switch (role) {
        case Qt::DisplayRole: {
            const Cell cell = listing_.cell(row, static_cast<std::size_t>(column));
            if (cell.kind == Cell::Kind::number)
                return QString::number(cell.number);
            if (!cell.cutBefore && !cell.cutAfter)
                return decodeBytes(cell.text, Charset::arabic);
            Text shown;
            forEachShownPiece(cell, [&](std::string_view piece) { shown += piece; });
            return decodeBytes(shown, Charset::arabic);
        }
        case Qt::ToolTipRole:
            // A context cut off at its cell is read whole here, the match with it.
            if (!arabic)
                return {};
            return decodeBytes(contextOf(concordance_.row(row)), Charset::arabic);
        case Qt::TextAlignmentRole:
            // Absolute: a right-to-left cell would otherwise mirror it. The
            // before words sit right of the match and end at its side.
            switch (column) {
                case line:
                case after:
                    return QVariant::fromValue(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
                case match:
                    return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
                default:
                    return QVariant::fromValue(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
            }
        case Qt::FontRole:
            if (arabic)
                return arabicFont_;
            return {};
        case StudyModel::rightToLeftRole:
            return arabic;
        case RightToLeftCells::elideRole:
            // Cut where the text is farthest from the match; elision counts
            // in reading order, so the left of a right-to-left text is its end.
            if (column == before)
                return static_cast<int>(Qt::ElideLeft);
            if (column == after)
                return static_cast<int>(Qt::ElideRight);
            return {};
        default:
            return {};
    }
}

QVariant ConcordanceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return studyTableHeader(listing_.columns(), section, orientation, role);
}

std::vector<int> ConcordanceModel::putInOrder()
{
    const std::size_t rows = concordance_.size();
    std::vector<std::uint64_t> wasShowing(rows);
    for (std::size_t i = 0; i < rows; ++i)
        wasShowing[i] = concordance_.rowId(i);
    sortConcordance(concordance_, sortOf(sortColumn_),
                    sortOrder_ == Qt::AscendingOrder ? SortDirection::ascending : SortDirection::descending);
    // Each row's new place, found by its id.
    std::vector<std::pair<std::uint64_t, int>> nowAt(rows);
    for (std::size_t i = 0; i < rows; ++i)
        nowAt[i] = {concordance_.rowId(i), static_cast<int>(i)};
    std::sort(nowAt.begin(), nowAt.end());
    std::vector<int> shownAt(rows);
    for (std::size_t i = 0; i < rows; ++i)
        shownAt[i] =
            std::lower_bound(nowAt.begin(), nowAt.end(), std::pair<std::uint64_t, int>(wasShowing[i], 0))->second;
    return shownAt;
}

void ConcordanceModel::sort(int column, Qt::SortOrder order)
{
    if (column >= 0 && !sorts(column))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // No column: the lines' order, as the rows are built.
    sortColumn_ = column;
    sortOrder_ = column < 0 ? Qt::AscendingOrder : order;
    const std::vector<int> shownAt = putInOrder();
    // The view's selection and current cell follow their rows.
    const QModelIndexList kept = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(kept.size());
    for (const QModelIndex& at : kept)
        moved.push_back(index(shownAt[static_cast<std::size_t>(at.row())], at.column()));
    changePersistentIndexList(kept, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace nuvrek::ui
