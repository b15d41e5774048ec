// A long line laid out as pieces of one bidirectional level, shaped only when in view, and kept through edits.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/pane/BidiKinds.h"
#include "ui/pane/LineBrackets.h"
#include "ui/pane/LineLayout.h"
#include "ui/pane/LinePieces.h"
#include "ui/pane/PieceCutter.h"
#include "ui/pane/PieceOrder.h"

namespace nuvrek::ui {

class LineShaper;

// A long line as pieces, each of one bidirectional level and at most a word
// or a few dozen characters, placed in the order the whole line would show
// them. Only the pieces in view are shaped for drawing; their widths come
// from the shaper's table of pieces met before.
//
// An edit of the line keeps the pieces it does not touch: the levels are
// found anew from the strong letter before the edit to the one after it
// (with the line's brackets reduced around that stretch, and around the
// brackets whose pairs the edit resolved otherwise; the whole line only
// when it holds a character whose effect may reach anywhere: an embedding,
// an isolate, or brackets too many or nested too deep), and the pieces are cut
// anew only where a character or a level changed. An edit so costs in
// proportion to what it changes and to the stretch without a strong letter
// around it, not to the line.
//
// The layout reads the line where the pane keeps it and holds no copy.
class PiecewiseLineLayout final : public LineLayout {
public:
    // The longest piece: a word longer than this is cut.
    static constexpr qsizetype maxPiece = longestPiece;

    PiecewiseLineLayout(const QString& text, LineShaper& shaper);

    qreal width() const override { return pieces_.width(); }
    qreal xOf(qsizetype column) const override;
    qsizetype columnAt(qreal x) const override;
    void draw(QPainter& painter, QPointF origin, qreal left, qreal right, qsizetype selectionStart,
              qsizetype selectionEnd, const QTextCharFormat& selected) const override;

    // The pieces in logical order.
    const LinePieces& pieces() const { return pieces_; }

    // The line's characters are now at `text`, unchanged.
    void lineMoved(const QString& text) { text_ = &text; }
    // Before `removed` characters at `column` are replaced: what the edit
    // needs to know of the line as it was.
    void editing(qsizetype column, qsizetype removed);
    // After: `inserted` characters stand at `column` in their place, and the
    // line is at `text`. Without editing() told of the same edit first, the
    // line is laid out anew.
    void edited(const QString& text, qsizetype column, qsizetype removed, qsizetype inserted);

private:
    // The levels of line[first, end) after an edit; the others did not change.
    struct NewLevels {
        qsizetype first = 0;
        qsizetype end = 0;
        std::vector<std::uint8_t> levels;
    };
    struct Edit {
        qsizetype column = 0;
        qsizetype removed = 0;
        qsizetype inserted = 0;
        qsizetype insertedEnd() const { return column + inserted; }
        qsizetype lengthChange() const { return inserted - removed; }
    };

    QStringView line() const { return *text_; }
    void layOutWhole();
    NewLevels levelsAfter(const Edit& edit, BidiKind markAfterTook);
    // With `withBrackets`, the window is laid out with the line's brackets
    // around it, reduced.
    NewLevels levelsOfTheWindow(const Edit& edit, BidiKind markAfterTook, bool withBrackets) const;
    NewLevels levelsOfTheStretch(const LineBrackets::Stretch& stretch, bool withBrackets) const;
    void followBrackets();
    // After an edit was cut anew: the stretches around the brackets outside
    // it whose pairs now resolve otherwise take their levels.
    void followFarBrackets();
    // Shrinks levels found around no edit to those that changed.
    void keepChangedAlone(NewLevels& levels) const;
    NewLevels levelsOfTheWholeLine() const;
    // Shrinks the levels to those that changed, and the edit's own.
    void keepChanged(NewLevels& levels, const Edit& edit) const;
    void cutAnew(const NewLevels& levels, const Edit& edit);
    // The old levels of old characters from .. to - 1, appended to `levels`.
    void appendOldLevels(std::vector<std::uint8_t>& levels, qsizetype from, qsizetype to) const;

    // The last character before `before` that is `wanted`, looked for in the
    // pieces that may hold one (those with `bit` set, or clear when
    // `holding` is false); the characters from the start of the piece
    // holding before - 1 on are read alone, so that `before` may be the
    // start of an edit. -1 when there is none.
    template <typename Wanted>
    qsizetype lastBefore(qsizetype before, std::uint8_t bit, bool holding, Wanted wanted) const;
    // After an edit: the first character at or after `from`, which is at or
    // past the edit's end, that is strong; the line's length when none is.
    qsizetype firstStrongFrom(qsizetype from, const Edit& edit) const;
    // The kind a mark at `at` takes: that of the last character before it
    // that is no mark, left to right at the line's start.
    BidiKind markTakesAt(qsizetype at) const;

    bool blank(qsizetype piece) const;
    bool rightToLeft(qsizetype piece) const { return (pieces_.level(piece) & 1) != 0; }
    QStringView pieceText(qsizetype piece) const;
    double pieceWidth(qsizetype piece) const { return pieces_.x(piece + 1) - pieces_.x(piece); }
    void drawPiece(QPainter& painter, QPointF at, qsizetype piece, qsizetype selectionStart, qsizetype selectionEnd,
                   const QTextCharFormat& selected) const;
    // x of the caret before `offset` in the piece, from the piece's left.
    qreal offsetX(qsizetype piece, qsizetype offset) const;
    // The pieces shown between `left` and `right`, from the left, each with
    // its x.
    template <typename Visit>
    void visitInView(qreal left, qreal right, Visit visit) const;
    // A piece whose width was estimated takes its shaped width, so that it
    // stands where it is drawn; false when it had it already.
    bool settle(qsizetype piece) const;
    void settleInView(qreal left, qreal right) const;

    const QString* text_;
    LineShaper& shaper_;
    // Showing a piece may replace its estimated width by its shaped one.
    mutable LinePieces pieces_;
    mutable PieceOrder order_{pieces_};
    struct PendingEdit {
        qsizetype column = 0;
        qsizetype removed = 0;
        // The kind the marks after the edit took (other when not strong).
        BidiKind markAfterTook = BidiKind::other;
    };
    std::optional<PendingEdit> pending_;
    // The line's brackets, once an edit met one, while the line is
    // followed through edits; and the columns of those outside the last
    // edit whose pairs resolved otherwise after it.
    std::optional<LineBrackets> brackets_;
    std::vector<qsizetype> farBrackets_;
};

}  // namespace nuvrek::ui
