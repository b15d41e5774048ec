// The Spread tab: where the "contains" text occurs, as the number of its
// words in each chapter or each fiftieth of the lines.
#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/study/Spread.h"

class QBarSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QValueAxis;

namespace nuvrek::ui {

class SpreadTab final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(SpreadTab)

public:
    explicit SpreadTab(QWidget* parent = nullptr);

    // Called with the bar's index when the user clicks a bar.
    std::function<void(std::int32_t bar)> barClicked;

    // The bars to come: their names along the axis.
    void setLayout(const SpreadLayout& layout);
    // The bars at `heights`, one per bar of the layout; without a selection
    // (`selected` false) no bars, and a word on what to do. The chosen bar,
    // if any, stands out.
    void showBars(const std::vector<std::int64_t>& heights, bool selected, std::optional<std::int32_t> chosen);
    const std::vector<std::int64_t>& heights() const { return heights_; }

    QChartView* chartView = nullptr;
    QBarSeries* series = nullptr;

private:
    QChart* chart_ = nullptr;
    QCategoryAxis* barAxis_ = nullptr;
    QValueAxis* countAxis_ = nullptr;
    std::vector<std::int64_t> heights_;
};

// The text of bar `bar` for a reader: "chapter 2", "lines 1-125".
QString spreadBarName(const SpreadLayout& layout, std::int32_t bar);

}  // namespace nuvrek::ui
