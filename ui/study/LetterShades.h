// The colour scale of the letters-by-chapter cells: a shade per count within its column's range, and a text colour readable on it.
#pragma once

#include <QColor>
#include <QFont>
#include <QIdentityProxyModel>

#include <cstdint>
#include <vector>

namespace nuvrek::ui {

class StudyModel;

// The lowest and highest count of a column over the rows shown.
struct CountRange {
    std::int64_t low = 0;
    std::int64_t high = 0;
};

// The shade of `count` in `range`: from the palest at the column's lowest
// to the deepest at its highest, so that a chapter rich in a letter stands
// out among the chapters, whatever the letter's own frequency. A column
// whose counts are all alike is all palest.
QColor shadeOf(std::int64_t count, CountRange range);

// Black or white, whichever stands out more on `background`: by the
// contrast ratio of their relative luminances, at least 4.5 to 1 on every
// shade of the scale.
QColor textColourOn(const QColor& background);

// The contrast ratio of two colours, 1 to 21, from their relative luminances.
double contrastRatio(const QColor& a, const QColor& b);

// The letters-by-chapter model as the view shows it: the study model's
// cells, the letter columns shaded by their ranges, and the headers decoded
// from Windows-1256, since the letter columns are named by the letters.
// Sorting goes through to the study model.
class LetterShadeModel final : public QIdentityProxyModel {
public:
    LetterShadeModel(StudyModel* source, QObject* parent);

    // The columns `firstColumn` on, one a range, are shaded; set before the
    // study model is given its rows.
    void setRanges(int firstColumn, std::vector<CountRange> ranges);
    // The font of the letters in the header.
    void setArabicFont(const QFont& font) { arabicFont_ = font; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const CountRange* rangeOf(int column) const;

    StudyModel* source_;
    int firstColumn_ = 0;
    std::vector<CountRange> ranges_;
    QFont arabicFont_;
};

}  // namespace nuvrek::ui
