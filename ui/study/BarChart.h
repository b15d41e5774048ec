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

// The top of a count axis: room above the highest bar for its label, and a
// visible axis when every bar is zero.
double roomAbove(std::int64_t highest);

}  // namespace nuvrek::ui
