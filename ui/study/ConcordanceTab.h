// The Concordance tab: the concordance as a table read the way Arabic reads.
#pragma once

#include <QTableView>

#include <cstdint>
#include <optional>

namespace nuvrek::ui {

class ConcordanceModel;

// The concordance as a table read the way Arabic reads: the words after the
// match on its left, the words before it on its right, the match centred
// between them. Only the line, before and after columns sort.
class ConcordanceTab final : public QTableView {
public:
    explicit ConcordanceTab(QWidget* parent);

    ConcordanceModel* model() const { return model_; }
    // The verse line (0 for the first) of the row at `index`; nothing off the rows.
    std::optional<std::int32_t> lineIndexAt(const QModelIndex& index) const;
    // Sizes the columns to the font and the rows shown.
    void fitColumns();

private:
    ConcordanceModel* model_;
};

}  // namespace nuvrek::ui
