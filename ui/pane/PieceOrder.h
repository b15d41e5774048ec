// PieceOrder: where the pieces of a line show from the left, by their bidirectional levels.
#pragma once

#include <QtGlobal>

#include <vector>

namespace nuvrek::ui {

class LinePieces;

// The order a line shows its pieces in, found from their levels as it is
// asked for, without a table of the whole line: a run of pieces at a level
// or above shows reversed when the level is odd, in order when it is even,
// from the highest levels down (as the bidirectional algorithm reorders
// characters). So the place of a piece is a sum of a few widths of runs
// around it, one for each level up to its own.
class PieceOrder {
public:
    explicit PieceOrder(const LinePieces& pieces) : pieces_(pieces) {}

    // After the pieces changed.
    void forget() { runs_.clear(); }

    // x of the piece's left edge as the line shows it.
    double leftOf(qsizetype piece) const;
    // The piece shown at `x`.
    qsizetype pieceAt(double x) const;
    // The piece shown right of `piece`; -1 when it is the rightmost.
    qsizetype rightOf(qsizetype piece) const;

private:
    struct Run {
        qsizetype first = 0;
        qsizetype end = 0;
    };
    // The run of pieces at `level` or above holding `piece`.
    Run runAround(qsizetype piece, int level) const;
    // The leftmost piece of what holds `piece` among the items (pieces and
    // runs one level up) of a run at `level`.
    qsizetype leftmostIn(qsizetype piece, int level) const;

    const LinePieces& pieces_;
    // The run last found at each level: the pieces drawn one after another
    // are mostly in the same runs.
    mutable std::vector<Run> runs_;
};

}  // namespace nuvrek::ui
