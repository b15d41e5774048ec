// LineLayout: how one line of a pane is shown, measured and drawn.
#pragma once

#include <QPointF>
#include <QTextCharFormat>

class QPainter;

namespace nuvrek::ui {

// How one line of a pane is shown: left to right from its left edge, never
// wrapped. x runs from the line's left edge; columns are UTF-16 units.
class LineLayout {
public:
    virtual ~LineLayout() = default;

    virtual qreal width() const = 0;
    // Where the caret stands before `column`.
    virtual qreal xOf(qsizetype column) const = 0;
    // The caret position nearest to `x`.
    virtual qsizetype columnAt(qreal x) const = 0;

    // Draws what lies between `left` and `right` (x of the line) with the
    // line's top left at `origin`, the columns from `selectionStart` to
    // `selectionEnd` in `selected`.
    virtual void draw(QPainter& painter, QPointF origin, qreal left, qreal right, qsizetype selectionStart,
                      qsizetype selectionEnd, const QTextCharFormat& selected) const = 0;
};

}  // namespace nuvrek::ui
