// A long line laid out as pieces of one bidirectional level, shaped only when in view.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "ui/pane/LineLayout.h"

namespace nuvrek::ui {

class LineShaper;

// A long line as pieces, each of one bidirectional level and at most a word
// or a few dozen characters, placed in the order the whole line would show
// them. Only the pieces in view are shaped for drawing; their widths come
// from the shaper's table of pieces met before.
class PiecewiseLineLayout final : public LineLayout {
public:
    // The longest piece: a word longer than this is cut.
    static constexpr qsizetype maxPiece = 64;

    PiecewiseLineLayout(const QString& text, LineShaper& shaper);

    qreal width() const override { return x_.back(); }
    qreal xOf(qsizetype column) const override;
    qsizetype columnAt(qreal x) const override;
    void draw(QPainter& painter, QPointF origin, qreal left, qreal right, qsizetype selectionStart,
              qsizetype selectionEnd, const QTextCharFormat& selected) const override;

private:
    QStringView pieceText(std::size_t piece) const;
    bool rightToLeft(std::size_t piece) const { return (levels_[piece] & 1) != 0; }
    // Spaces or a tab: nothing to shape, every character as wide as the next.
    bool blank(std::size_t piece) const;
    // x of the caret before `offset` in the piece, from the piece's left.
    qreal offsetX(std::size_t piece, qsizetype offset) const;
    std::size_t pieceAt(qsizetype column) const;
    std::size_t slotAt(qreal x) const;

    QString text_;
    LineShaper& shaper_;
    std::vector<qsizetype> starts_;     // of each piece in logical order, and the end
    std::vector<std::uint8_t> levels_;  // of each piece
    std::vector<std::int32_t> order_;   // the piece at each place from the left
    std::vector<std::int32_t> slotOf_;  // the place of each piece
    std::vector<double> x_;             // the left of each place, and the width
};

}  // namespace nuvrek::ui
