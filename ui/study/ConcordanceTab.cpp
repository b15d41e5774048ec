// The Concordance tab's table, its columns fitted and the verse line of a row.
#include "ui/study/ConcordanceTab.h"

#include <QHeaderView>

#include <algorithm>

#include "ui/study/ConcordanceModel.h"
#include "ui/study/RightToLeftCells.h"

namespace nuvrek::ui {

ConcordanceTab::ConcordanceTab(QWidget* parent) : QTableView(parent), model_(new ConcordanceModel(this))
{
    setModel(model_);
    setItemDelegate(new RightToLeftCells(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    QHeaderView& header = *horizontalHeader();
    // The model keeps the command line's column order, so that an export
    // writes it; only the view shows after and before the Arabic way round.
    header.swapSections(ConcordanceModel::before, ConcordanceModel::after);
    setSortingEnabled(true);
    header.setSortIndicator(-1, Qt::AscendingOrder);
    // A click on a column that does not sort leaves the sort, and its
    // arrow, where they were.
    connect(&header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder) {
        if (ConcordanceModel::sorts(column) || column < 0)
            return;
        QHeaderView& shown = *horizontalHeader();
        const QSignalBlocker quiet(shown);
        shown.setSortIndicator(model_->sortColumn(), model_->sortOrder());
    });
}

std::optional<std::int32_t> ConcordanceTab::lineIndexAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model_)
        return std::nullopt;
    // The line column holds the line's number, from 1.
    return model_->index(index.row(), ConcordanceModel::line).data().toInt() - 1;
}

void ConcordanceTab::fitColumns()
{
    QHeaderView& header = *horizontalHeader();
    const int figureWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12;
    for (const int column : {ConcordanceModel::line, ConcordanceModel::reference}) {
        header.setSectionResizeMode(column, QHeaderView::Interactive);
        header.resizeSection(column, figureWidth);
    }
    header.setSectionResizeMode(ConcordanceModel::before, QHeaderView::Stretch);
    header.setSectionResizeMode(ConcordanceModel::after, QHeaderView::Stretch);
    // The match as wide as the widest of the rows measured, but never so
    // wide that the context has no room.
    header.setSectionResizeMode(ConcordanceModel::match, QHeaderView::Interactive);
    const int widest = sizeHintForColumn(ConcordanceModel::match);
    header.resizeSection(ConcordanceModel::match, std::clamp(widest, figureWidth, std::max(figureWidth, width() / 3)));
}

}  // namespace nuvrek::ui
