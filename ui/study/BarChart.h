// A chart of one bar series with a whole-number count axis, as the Letters and Spread tabs draw.
#pragma once

#include <QString>

#include <cstdint>

class QAbstractAxis;
class QBarSeries;
class QChart;
class QChartView;
class QValueAxis;
class QWidget;

namespace nuvrek::ui {

// A chart of one bar series, its bars along `barAxis` at the bottom and a
// whole-number axis titled `countTitle` up the left, in a view owned by
// `parent`.
struct BarChart {
    QChart* chart = nullptr;
    QBarSeries* series = nullptr;
    QValueAxis* countAxis = nullptr;
    QChartView* view = nullptr;
};

BarChart makeBarChart(QAbstractAxis* barAxis, const QString& countTitle, QWidget* parent);

// A count axis from 0 up past `highest`; a visible one when every bar is zero.
void setCountRange(QValueAxis& axis, std::int64_t highest);

}  // namespace nuvrek::ui
