// The Spread tab: a bar per chapter or range of lines, every few of them named.
#include "ui/study/SpreadTab.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

#include "ui/study/BarChart.h"

namespace nuvrek::ui {
namespace {

// Names under every bar would overlap past a dozen or so: every step-th bar
// is named, the step a round number.
std::int32_t namingStep(std::size_t barCount)
{
    constexpr std::size_t mostNames = 14;
    for (const std::int32_t step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000})
        if (barCount <= mostNames * static_cast<std::size_t>(step))
            return step;
    return static_cast<std::int32_t>((barCount + mostNames - 1) / mostNames);
}

QString axisName(const SpreadLayout& layout, std::int32_t bar)
{
    const SpreadLayout::Bar& named = layout.bars[static_cast<std::size_t>(bar)];
    if (layout.by == SpreadLayout::By::lineRange)
        return QString::number(named.firstRow + 1);
    // The lines without a reference share one bar.
    return named.chapter.empty()
               ? QStringLiteral("-")
               : QString::fromLatin1(named.chapter.data(), static_cast<qsizetype>(named.chapter.size()));
}

}  // namespace

QString spreadBarName(const SpreadLayout& layout, std::int32_t bar)
{
    const SpreadLayout::Bar& named = layout.bars[static_cast<std::size_t>(bar)];
    if (layout.by == SpreadLayout::By::lineRange)
        return SpreadTab::tr("lines %1-%2").arg(named.firstRow + 1).arg(named.lastRow + 1);
    if (named.chapter.empty())
        return SpreadTab::tr("lines without a reference");
    return SpreadTab::tr("chapter %1").arg(axisName(layout, bar));
}

SpreadTab::SpreadTab(QWidget* parent) : QWidget(parent)
{
    barAxis_ = new QCategoryAxis;
    barAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const BarChart bars = makeBarChart(barAxis_, tr("words"), this);
    chart_ = bars.chart;
    series = bars.series;
    countAxis_ = bars.countAxis;
    chartView = bars.view;
    series->setBarWidth(0.9);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chartView);
    // Queued: a click redraws the bars, and the set that reports it must
    // not be deleted while it does.
    connect(
        series, &QBarSeries::clicked, this,
        [this](int bar, QBarSet*) {
            if (barClicked)
                barClicked(bar);
        },
        Qt::QueuedConnection);
}

void SpreadTab::setLayout(const SpreadLayout& layout)
{
    for (const QString& name : barAxis_->categoriesLabels())
        barAxis_->remove(name);
    const auto barCount = static_cast<std::int32_t>(layout.bars.size());
    const std::int32_t step = namingStep(layout.bars.size());
    // Bar i stands at i on the axis: the first bar is named, then every
    // step-th counted from 1, the way a reader counts chapters.
    for (std::int32_t bar = 0; bar < barCount; ++bar)
        if (bar == 0 || (bar + 1) % step == 0)
            barAxis_->append(axisName(layout, bar), bar);
    barAxis_->setStartValue(-0.5);
    barAxis_->setRange(-0.5, std::max(barCount, 1) - 0.5);
    barAxis_->setTitleText(layout.by == SpreadLayout::By::chapter ? tr("chapter") : tr("first line of each fiftieth"));
}

void SpreadTab::showBars(const std::vector<std::int64_t>& heights, bool selected, std::optional<std::int32_t> chosen)
{
    heights_ = heights;
    series->clear();
    if (!selected) {
        chart_->setTitle(tr("Type a text in “contains” to see where it occurs."));
        setCountRange(*countAxis_, 0);
        return;
    }
    chart_->setTitle(tr("Words holding the “contains” text; click a bar to show only its verses"));
    QList<qreal> values;
    values.reserve(static_cast<qsizetype>(heights.size()));
    for (const std::int64_t height : heights)
        values << static_cast<qreal>(height);
    auto* bars = new QBarSet(tr("words"));
    bars->append(values);
    series->append(bars);
    // The theme colours a set as it joins the series.
    bars->setSelectedColor(bars->color().darker(170));
    if (chosen)
        bars->selectBar(*chosen);
    const std::int64_t highest = heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end());
    setCountRange(*countAxis_, highest);
}

}  // namespace nuvrek::ui
