// The Letters tab: how often each counted letter occurs in the verses shown,
// as bars and as a table of the same figures.
#pragma once

#include <QCoreApplication>
#include <QWidget>

#include "core/letters/LetterStats.h"

class QBarCategoryAxis;
class QBarSeries;
class QChartView;
class QTableWidget;
class QValueAxis;

namespace nuvrek::ui {

class LetterChartTab final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(LetterChartTab)

public:
    explicit LetterChartTab(QWidget* parent = nullptr);

    void showCounts(const LetterCounts& counts);
    const LetterCounts& counts() const { return counts_; }
    // The font of the letters, on the axis and in the table.
    void setArabicFont(const QFont& font);

    // What an export draws: the chart without the table.
    QChartView* chartView = nullptr;
    QTableWidget* table = nullptr;

private:
    QBarSeries* series_ = nullptr;
    QBarCategoryAxis* letterAxis_ = nullptr;
    QValueAxis* countAxis_ = nullptr;
    LetterCounts counts_{};
};

}  // namespace nuvrek::ui
