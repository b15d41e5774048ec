// A bar chart's figures offered to screen readers as its description.
#include "ui/study/ChartAccessible.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLocale>
#include <QVariant>

namespace nuvrek::ui {
namespace {

// Where setBarNames() keeps the names, on the view itself: they live and go
// with it.
constexpr const char* barNamesProperty = "nuvrekBarNames";

// Called by the toolkit for each object it wants an accessible interface for. Only an object
// reported as "QChartView" that really casts to one gets a ChartAccessible; any other object gets
// null, so the toolkit looks elsewhere for its interface.
QAccessibleInterface* chartInterfaceFactory(const QString& className, QObject* object)
{
    if (className != QLatin1StringView("QChartView"))
        return nullptr;
    auto* view = qobject_cast<QChartView*>(object);
    return view != nullptr ? new ChartAccessible(*view) : nullptr;
}

}  // namespace

ChartAccessible::ChartAccessible(QChartView& view) : QAccessibleWidget(&view, QAccessible::Chart)
{
    // A reader that keeps what it was told hears of new figures: each new
    // set of bars changes the description. Told from the view, so that the
    // telling ends with it.
    if (view.chart() == nullptr)
        return;
    // Only the series the chart holds now are watched. A series added to the chart later gets no
    // connection.
    for (QAbstractSeries* each : view.chart()->series())
        if (auto* series = qobject_cast<QAbstractBarSeries*>(each))
            QObject::connect(series, &QAbstractBarSeries::barsetsAdded, &view, [&view] {
                QAccessibleEvent changed(&view, QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&changed);
            });
}

const QChartView& ChartAccessible::view() const
{
    // The widget handed to the base class is always the view the constructor was given, so this
    // cast back to a chart view holds.
    return static_cast<const QChartView&>(*widget());
}

QString ChartAccessible::figures() const
{
    const QChart* chart = view().chart();
    if (chart == nullptr)
        return {};
    // The first bar series found is the only one described. With no bar series, or one with no bar
    // sets, the description is "No bars."
    const QAbstractBarSeries* series = nullptr;
    for (QAbstractSeries* each : chart->series())
        if ((series = qobject_cast<const QAbstractBarSeries*>(each)) != nullptr)
            break;
    if (series == nullptr || series->barSets().isEmpty())
        return QCoreApplication::translate("ChartAccessible", "No bars.");
    // Names given with setBarNames take precedence over the axis. The loop below does not stop at
    // the first match, so with several category axes the last one's names are used.
    QStringList names = view().property(barNamesProperty).toStringList();
    if (names.isEmpty())
        for (QAbstractAxis* axis : chart->axes(Qt::Horizontal))
            if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
                names = categories->categories();
    // Only the first bar set is listed.
    const QBarSet& bars = *series->barSets().front();
    QStringList listed;
    listed.reserve(bars.count());
    const QLocale locale;
    for (int i = 0; i < bars.count(); ++i) {
        // A bar past the end of the names is named by its place, counting from 1. With two names
        // and three bars, the third bar is called "3".
        const QString name = i < names.size() ? names[i] : QString::number(i + 1);
        // The value is cast to an integer, which truncates: 12.9 is read out as 12. It is then
        // written with the user's locale digits and separators.
        listed << QCoreApplication::translate("ChartAccessible", "%1 %2")
                      .arg(name, locale.toString(static_cast<qlonglong>(bars.at(i))));
    }
    return listed.join(QStringLiteral(", "));
}

QString ChartAccessible::text(QAccessible::Text type) const
{
    if (type != QAccessible::Description)
        return QAccessibleWidget::text(type);
    // The view's own description comes first, followed by ": ". A view described as "Letters" with
    // figures "a 3, b 5" is read as "Letters: a 3, b 5".
    const QString given = QAccessibleWidget::text(type);
    const QString listed = figures();
    return given.isEmpty() ? listed : given + QStringLiteral(": ") + listed;
}

void setBarNames(QChartView& view, const QStringList& names)
{
    view.setProperty(barNamesProperty, names);
}

void installChartAccessibility()
{
    // A function-local static runs its initializer exactly once, on the first call, and C++
    // guarantees that start-up is thread-safe. So the factory is installed only once.
    static const bool installed = [] {
        QAccessible::installFactory(&chartInterfaceFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace nuvrek::ui
