// The current bar of a chart under the keyboard, its focus frame, and the keys that move and choose it.
#include "ui/study/BarKeys.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QPen>

#include <algorithm>
#include <utility>

namespace nuvrek::ui {

BarKeys::BarKeys(QChartView& view, QBarSeries& series, std::function<void(std::int32_t bar)> choose)
    : QObject(&view), view_(view), series_(series), choose_(std::move(choose))
{
    view_.setFocusPolicy(Qt::StrongFocus);
    view_.installEventFilter(this);
    QChart& chart = *view_.chart();
    mark_ = new QGraphicsRectItem(&chart);
    QPen pen(view_.palette().color(QPalette::Highlight), 2, Qt::DashLine);
    pen.setCosmetic(true);
    mark_->setPen(pen);
    mark_->setBrush(Qt::NoBrush);
    // Above the bars, which would hide it.
    mark_->setZValue(1000);
    mark_->hide();
    // The frame follows the bars wherever they are drawn anew.
    connect(&chart, &QChart::plotAreaChanged, this, [this] { placeMark(); });
    connect(&series_, &QBarSeries::countChanged, this, [this] { placeMark(); });
    connect(&series_, &QBarSeries::barsetsAdded, this, [this] { placeMark(); });
}

std::int32_t BarKeys::barCount() const
{
    const QList<QBarSet*> sets = series_.barSets();
    return sets.isEmpty() ? 0 : static_cast<std::int32_t>(sets.front()->count());
}

std::optional<std::int32_t> BarKeys::currentBar() const
{
    const std::int32_t count = barCount();
    if (count == 0)
        return std::nullopt;
    return std::min(current_, count - 1);
}

bool BarKeys::takeKey(int key)
{
    const std::optional<std::int32_t> current = currentBar();
    if (!current)
        return false;
    const std::int32_t last = barCount() - 1;
    switch (key) {
        case Qt::Key_Left:
            current_ = std::max(*current - 1, 0);
            break;
        case Qt::Key_Right:
            current_ = std::min(*current + 1, last);
            break;
        case Qt::Key_Home:
            current_ = 0;
            break;
        case Qt::Key_End:
            current_ = last;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            current_ = *current;
            // The choice may draw the bars again: the frame is placed first.
            placeMark();
            choose_(*current);
            return true;
        default:
            return false;
    }
    placeMark();
    return true;
}

bool BarKeys::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            placeMark();
            return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // With a modifier a key asks for something else (Ctrl+PgDn, Alt+letter).
            if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
                return false;
            return takeKey(key->key());
        }
        default:
            return false;
    }
}

void BarKeys::placeMark()
{
    const std::optional<std::int32_t> current = currentBar();
    if (!current || !view_.hasFocus()) {
        mark_->hide();
        return;
    }
    // Bar i stands at i on its axis, a bar's width of the axis around it.
    QChart& chart = *view_.chart();
    const QRectF plot = chart.plotArea();
    const double left = chart.mapToPosition(QPointF(*current - 0.5, 0), &series_).x();
    const double right = chart.mapToPosition(QPointF(*current + 0.5, 0), &series_).x();
    mark_->setRect(QRectF(QPointF(left, plot.top()), QPointF(right, plot.bottom())).normalized());
    mark_->show();
}

}  // namespace nuvrek::ui
