// The place of a line's pieces from the left: sums of runs' widths, reversed at odd levels.
#include "ui/pane/PieceOrder.h"

#include <algorithm>

#include "ui/pane/LinePieces.h"

namespace nuvrek::ui {

PieceOrder::Run PieceOrder::runAround(qsizetype piece, int level) const
{
    if (level == 0)
        return {0, pieces_.count()};
    const auto index = static_cast<std::size_t>(level);
    if (runs_.size() <= index)
        runs_.resize(index + 1);
    Run& known = runs_[index];
    if (known.first <= piece && piece < known.end)
        return known;
    known = {pieces_.runFirst(piece, level), pieces_.runEnd(piece, level)};
    return known;
}

// Each run around the piece adds what shows left of the next run in: at an
// even level, the pieces before it; at an odd one, the pieces after it.
double PieceOrder::leftOf(qsizetype piece) const
{
    const int level = pieces_.level(piece);
    double x = 0;
    Run outer = runAround(piece, 0);
    for (int l = 0; l <= level; ++l) {
        const Run inner = l < level ? runAround(piece, l + 1) : Run{piece, piece + 1};
        if (l % 2 == 0)
            x += pieces_.x(inner.first) - pieces_.x(outer.first);
        else
            x += pieces_.x(outer.end) - pieces_.x(inner.end);
        outer = inner;
    }
    return x;
}

// Down the runs holding x: in a run at an odd level, x is mirrored about the
// run's middle, so that it reads as a place in logical order again, read
// from the right (so that the piece found is the one whose width covers x,
// past those of no width there, in either direction).
qsizetype PieceOrder::pieceAt(double x) const
{
    if (pieces_.count() == 0)
        return 0;
    double at = std::clamp(x, 0.0, pieces_.width());
    Run run = runAround(0, 0);
    for (int level = 0;; ++level) {
        const qsizetype found = level % 2 == 0 ? pieces_.pieceAtX(at) : pieces_.pieceEndingAtOrPast(at);
        const qsizetype piece = std::clamp(found, run.first, run.end - 1);
        if (pieces_.level(piece) <= level)
            return piece;
        run = runAround(piece, level + 1);
        at = pieces_.x(run.first) + pieces_.x(run.end) - at;
    }
}

qsizetype PieceOrder::leftmostIn(qsizetype piece, int level) const
{
    while (pieces_.level(piece) > level) {
        ++level;
        const Run run = runAround(piece, level);
        piece = level % 2 == 0 ? run.first : run.end - 1;
    }
    return piece;
}

// Out through the runs holding the piece until one has an item right of
// what holds it: the next in logical order at an even level, the one before
// at an odd level; then into that item, to its leftmost piece.
qsizetype PieceOrder::rightOf(qsizetype piece) const
{
    int level = pieces_.level(piece);
    Run item{piece, piece + 1};
    while (true) {
        const Run outer = runAround(piece, level);
        if (level % 2 == 0 && item.end < outer.end)
            return leftmostIn(item.end, level);
        if (level % 2 != 0 && item.first > outer.first)
            return leftmostIn(item.first - 1, level);
        if (level == 0)
            return -1;
        item = outer;
        --level;
    }
}

}  // namespace nuvrek::ui
