// Cutting a stretch of a long line into pieces: where a piece may start, what it holds, its advance.
#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

#include "ui/pane/LinePieces.h"

namespace nuvrek::ui {

class LineShaper;

// A piece is at most this long, unless it is in a longer run of marks or
// spaces, where it may be twice as long.
constexpr qsizetype longestPiece = 64;

// Cuts line[from, to) into pieces, the first starting at `from`, the last
// ending at `to`, and appends them to `pieces`. A new piece starts at a
// change of level, at the first of a run of spaces (so that only a blank
// piece holds spaces), at a tab and after it, and where the piece has grown
// long: at the first character past `longestPiece` that is no space and no
// mark of the letter before it, or past twice that at any character but the
// second half of a surrogate pair (so that a run of marks or spaces is cut
// too). `levels` are those of line[from, to), null when all are 0. The
// pieces' widths come from the shaper, at most `shapingBudget` of them shaped.
void cutPieces(QStringView line, qsizetype from, qsizetype to, const std::uint8_t* levels, LineShaper& shaper,
               int& shapingBudget, std::vector<CutPiece>& pieces);

// The same cutting fed stretch after stretch, so that neither the levels nor
// the pieces of a whole line need be held at once: the pieces come out as
// cutPieces over the whole line would cut them. A piece is handed over once
// the character after it is seen, the last one at finish().
class PieceCutter {
public:
    PieceCutter(QStringView line, qsizetype from, LineShaper& shaper, int& shapingBudget);

    // Cuts line[at(), to), whose levels are `levels` (null when all are 0),
    // appending the pieces it finishes to `pieces`.
    void cut(qsizetype to, const std::uint8_t* levels, std::vector<CutPiece>& pieces);
    // Appends the last piece, which ends at at().
    void finish(std::vector<CutPiece>& pieces);
    // Where the next stretch starts.
    qsizetype at() const { return at_; }

private:
    bool startsPiece(qsizetype i, std::uint8_t level) const;
    void note(qsizetype i);
    void finishPiece(qsizetype end, std::vector<CutPiece>& pieces);

    QStringView line_;
    LineShaper& shaper_;
    int& shapingBudget_;
    qsizetype at_;
    // The piece being cut: where it starts and its level, the level of the
    // characters seen (each piece is of one level).
    qsizetype start_;
    std::uint8_t level_ = 0;
    std::uint8_t holds_ = 0;
    bool marksOnly_ = true;
};

}  // namespace nuvrek::ui
