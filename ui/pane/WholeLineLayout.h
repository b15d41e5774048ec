// A line of ordinary length, shaped whole by the toolkit.
#pragma once

#include <QTextLayout>

#include "ui/pane/LineLayout.h"

namespace nuvrek::ui {

class LineShaper;

// A line of ordinary length, shaped whole by the toolkit.
class WholeLineLayout final : public LineLayout {
public:
    WholeLineLayout(const QString& text, const LineShaper& shaper);

    qreal width() const override;
    qreal xOf(qsizetype column) const override;
    qsizetype columnAt(qreal x) const override;
    void draw(QPainter& painter, QPointF origin, qreal left, qreal right, qsizetype selectionStart,
              qsizetype selectionEnd, const QTextCharFormat& selected) const override;

private:
    std::unique_ptr<QTextLayout> layout_;
};

}  // namespace nuvrek::ui
