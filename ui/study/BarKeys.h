// The keyboard on a bar chart: the arrow keys move along its bars, a mark shows the current one, Enter or Space chooses it.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

class QBarSeries;
class QChartView;
class QGraphicsRectItem;

namespace nuvrek::ui {

// Makes `view` take the focus and walk the bars of `series` (its first bar
// set): Left and Right step, Home and End go to the ends, Enter, Return or
// Space call `choose` with the current bar, as a click on it does. While
// the view has the focus, a dashed frame marks the current bar across the
// plot's height. The current bar stays where it was when the bars change,
// within their number.
class BarKeys final : public QObject {
public:
    BarKeys(QChartView& view, QBarSeries& series, std::function<void(std::int32_t bar)> choose);

    // The bar the keys are on; nothing while no bar is shown.
    std::optional<std::int32_t> currentBar() const;
    // The frame on the current bar, shown while the view has the focus.
    const QGraphicsRectItem& mark() const { return *mark_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::int32_t barCount() const;
    bool takeKey(int key);
    // Puts the frame on the current bar, or hides it.
    void placeMark();

    QChartView& view_;
    QBarSeries& series_;
    std::function<void(std::int32_t bar)> choose_;
    QGraphicsRectItem* mark_ = nullptr;
    std::int32_t current_ = 0;
};

}  // namespace nuvrek::ui
