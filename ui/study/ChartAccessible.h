// ChartAccessible: a bar chart's figures as text, for screen readers.
#pragma once

#include <QAccessibleWidget>
#include <QStringList>

class QChartView;

namespace nuvrek::ui {

// A chart view seen through the toolkit's accessibility: a chart whose
// description, after the one the view was given, lists each bar by name with
// its figure ("ا 1234, ب 567, ..."), read from the chart when asked, so that
// it always tells the bars shown; a new set of bars is told as a change of
// the description. A bar is named by its category on the
// axis, by the name setBarNames() gave it, or else by its number.
class ChartAccessible final : public QAccessibleWidget {
public:
    explicit ChartAccessible(QChartView& view);

    QString text(QAccessible::Text type) const override;

    // The figures as the description lists them.
    QString figures() const;

private:
    const QChartView& view() const;
};

// The names a reader is given for the bars of `view`, where its axis names
// only some of them.
void setBarNames(QChartView& view, const QStringList& names);

// Lets the toolkit make a ChartAccessible for each chart view it is asked
// about. Once a program is enough; later calls do nothing.
void installChartAccessibility();

}  // namespace nuvrek::ui
