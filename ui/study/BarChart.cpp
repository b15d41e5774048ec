#include "ui/study/BarChart.h"

#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QValueAxis>

#include <algorithm>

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
    return made;
}

double roomAbove(std::int64_t highest)
{
    return static_cast<double>(std::max<std::int64_t>(highest, 1)) * 1.18;
}

}  // namespace nuvrek::ui
