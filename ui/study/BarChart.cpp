// Making a bar chart in its view, and the range of its count axis.
#include "ui/study/BarChart.h"

#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "ui/study/ChartAccessible.h"

namespace nuvrek::ui {

BarChart makeBarChart(QAbstractAxis* barAxis, const QString& countTitle, QWidget* parent)
{
    BarChart made;
    made.chart = new QChart;
    // One series needs no legend, and a tab has no room to spare around it.
    made.chart->legend()->hide();
    made.chart->setMargins(QMargins(4, 4, 4, 4));
    made.chart->setBackgroundRoundness(0);
    made.chart->setAnimationOptions(QChart::NoAnimation);
    made.series = new QBarSeries(made.chart);
    made.chart->addSeries(made.series);
    made.countAxis = new QValueAxis(made.chart);
    made.countAxis->setLabelFormat(QStringLiteral("%d"));
    made.countAxis->setTitleText(countTitle);
    made.chart->addAxis(barAxis, Qt::AlignBottom);
    made.chart->addAxis(made.countAxis, Qt::AlignLeft);
    made.series->attachAxis(barAxis);
    made.series->attachAxis(made.countAxis);
    made.view = new QChartView(made.chart, parent);
    made.view->setRenderHint(QPainter::Antialiasing);
    installChartAccessibility();
    return made;
}

void setCountRange(QValueAxis& axis, std::int64_t highest)
{
    // Room above the highest bar for its label, and four or five steps of a
    // round size up to it: the toolkit's own rounding may double the axis.
    const double top = static_cast<double>(std::max<std::int64_t>(highest, 1)) * 1.18;
    const double power = std::pow(10.0, std::floor(std::log10(top / 4)));
    double step = power;
    for (const double times : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = power * times;
        if (top / step <= 5)
            break;
    }
    // Counts are whole: no step below one.
    step = std::max(step, 1.0);
    const double steps = std::max(1.0, std::ceil(top / step));
    axis.setRange(0, steps * step);
    axis.setTickCount(static_cast<int>(steps) + 1);
}

}  // namespace nuvrek::ui
