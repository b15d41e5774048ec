// A line shaped whole: its width, its columns and its drawing.
#include "ui/pane/WholeLineLayout.h"

#include <QList>

#include <algorithm>

#include "ui/pane/LineShaper.h"

namespace nuvrek::ui {

WholeLineLayout::WholeLineLayout(const QString& text, const LineShaper& shaper) : layout_(shaper.shape(text, false)) {}

qreal WholeLineLayout::width() const
{
    // The text is laid out as one line, so its first line's advance is the width; with no line
    // made, the width is 0.
    return layout_->lineCount() > 0 ? layout_->lineAt(0).horizontalAdvance() : 0.0;
}

qreal WholeLineLayout::xOf(qsizetype column) const
{
    if (layout_->lineCount() == 0)
        return 0;
    // The toolkit's cursor calls take an int, so the column is narrowed.
    return layout_->lineAt(0).cursorToX(static_cast<int>(column));
}

qsizetype WholeLineLayout::columnAt(qreal x) const
{
    if (layout_->lineCount() == 0)
        return 0;
    return layout_->lineAt(0).xToCursor(x);
}

void WholeLineLayout::draw(QPainter& painter, QPointF origin, qreal left, qreal right, qsizetype selectionStart,
                           qsizetype selectionEnd, const QTextCharFormat& selected) const
{
    QList<QTextLayout::FormatRange> selections;
    const qsizetype length = layout_->text().size();
    // The selection is clamped to the text; an empty or reversed one draws no highlight. For
    // example, -3..5 on a 4-character line becomes 0..4.
    const qsizetype from = std::clamp<qsizetype>(selectionStart, 0, length);
    const qsizetype to = std::clamp<qsizetype>(selectionEnd, 0, length);
    if (from < to)
        selections.append({static_cast<int>(from), static_cast<int>(to - from), selected});
    // The clip limits only left and right; its height is large enough never to cut the line.
    const QRectF clip(origin.x() + left, origin.y(), right - left, 1e6);
    layout_->draw(&painter, origin, selections, clip);
}

}  // namespace nuvrek::ui
