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

}  // namespace nuvrek::ui
