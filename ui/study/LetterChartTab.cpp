// The Letters tab: a bar per counted letter, named in the Arabic font.
#include "ui/study/LetterChartTab.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>

#include "core/letters/LetterTable.h"
#include "ui/CodePage.h"
#include "ui/study/BarChart.h"

namespace nuvrek::ui {

LetterChartTab::LetterChartTab(QWidget* parent) : QWidget(parent)
{
    QStringList letters;
    for (int k = 0; k < countedLetterCount; ++k)
        letters << decodeBytes(letterTableEntry(k), Charset::arabic);

    letterAxis_ = new QBarCategoryAxis;
    letterAxis_->append(letters);
    // The axis measures a letter with its font's wide side bearings and
    // would elide most of them, though they fit under their bars.
    letterAxis_->setTruncateLabels(false);
    const BarChart bars = makeBarChart(letterAxis_, tr("count"), this);
    series_ = bars.series;
    countAxis_ = bars.countAxis;
    chartView = bars.view;
    // Upright counts would overlap their neighbours' at 37 bars a chart.
    series_->setLabelsVisible(true);
    series_->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series_->setLabelsAngle(-90);
    series_->setBarWidth(0.8);

    table = new QTableWidget(countedLetterCount, 2, this);
    table->setHorizontalHeaderLabels({tr("letter"), tr("count")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int k = 0; k < countedLetterCount; ++k) {
        auto* letter = new QTableWidgetItem(letters[k]);
        letter->setTextAlignment(Qt::AlignCenter);
        table->setItem(k, 0, letter);
        auto* count = new QTableWidgetItem;
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(k, 1, count);
    }
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->setFixedWidth(table->fontMetrics().horizontalAdvance(tr("letter") + QStringLiteral(" 0000000")) + 36);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chartView, 1);
    layout->addWidget(table);
    showCounts(counts_);
}

void LetterChartTab::showCounts(const LetterCounts& counts)
{
    counts_ = counts;
    // A fresh set takes all 37 values at once; setting them one by one would
    // lay the chart out again for each.
    QList<qreal> values;
    for (const std::int32_t count : counts)
        values << count;
    auto* bars = new QBarSet(tr("letters"));
    bars->append(values);
    bars->setLabelColor(Qt::black);
    series_->clear();
    series_->append(bars);
    const std::int32_t highest = *std::max_element(counts.begin(), counts.end());
    setCountRange(*countAxis_, highest);
    for (int k = 0; k < countedLetterCount; ++k)
        table->item(k, 1)->setText(QString::number(counts[static_cast<std::size_t>(k)]));
}

void LetterChartTab::setArabicFont(const QFont& font)
{
    // Under a bar a letter has a 37th of the chart's width, and the axis
    // elides a wider one: the panes' font at their size would not fit.
    QFont axisFont = font;
    axisFont.setPointSize(std::min(font.pointSize() > 0 ? font.pointSize() : 9, 9));
    letterAxis_->setLabelsFont(axisFont);
    for (int k = 0; k < countedLetterCount; ++k)
        table->item(k, 0)->setFont(font);
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
}

}  // namespace nuvrek::ui
