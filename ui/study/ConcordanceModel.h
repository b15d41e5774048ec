// The view's model over the concordance of a selection, its context columns right to left.
#pragma once

#include <QAbstractTableModel>
#include <QFont>

#include <string_view>

#include "core/study/Concordance.h"
#include "core/text/TextLines.h"

namespace nuvrek::ui {

// A view's model over the concordance of a selection: columns line,
// reference, before, match, after, as the command line writes them. Each
// cell is read from the concordance when drawn. The context columns are
// Arabic, laid out right to left and cut on their far side from the match:
// the words before it end next to it, the words after it start next to it.
class ConcordanceModel final : public QAbstractTableModel {
public:
    enum Column { line = 0, reference = 1, before = 2, match = 3, after = 4 };

    explicit ConcordanceModel(QObject* parent = nullptr);

    // Shows the occurrences of `selection` in `verses`, in the current sort;
    // an empty selection shows no rows.
    void fill(const TextLines& verses, std::string_view selection);
    // The rows in the order shown, as the writers read a table.
    const StudyTable& shown() const { return listing_; }
    // How many matches and contexts are cut short, for a line that says so.
    const ConcordanceCuts& cuts() const { return concordance_.cuts(); }

    void setArabicFont(const QFont& font);
    // The line, before and after columns sort; the others do not. A sort by
    // no column (-1) is the lines' order.
    static bool sorts(int column);
    // The column of the sort, -1 for none (the lines' order).
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    // Puts the rows in the current sort; gives where each row went.
    std::vector<int> putInOrder();

    TextLines verses_;
    Concordance concordance_;
    ConcordanceListing listing_{concordance_};
    QFont arabicFont_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace nuvrek::ui
