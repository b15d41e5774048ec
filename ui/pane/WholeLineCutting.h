// Cutting a whole long line into its pieces a stretch at a time, its levels found stretch by stretch.
#pragma once

#include <QStringView>

#include "ui/pane/LinePieces.h"

namespace nuvrek::ui {

class LineShaper;

// How many characters a stretch of the line holds at least, when it is laid
// out alone: the levels, and the pieces not yet put in blocks, of one
// stretch are all that is held beside the blocks.
constexpr qsizetype wholeLineStretch = 65536;

// The pieces of `line` put in `pieces` (which loses what it held), as
// cutPieces() cuts the line whole with the levels the bidirectional
// algorithm gives the whole line. Without a character whose effect may reach
// anywhere (a bracket, an embedding, an isolate, a paragraph separator), the
// levels are found stretch by stretch: a stretch runs from a strong letter
// (or the line's start) to the first strong letter `stretch` characters or
// more on, which a strong character of its kind stands in for, as no
// character on one side of a strong letter changes a level on the other.
// Held at once: the blocks, one stretch's copy, levels and pieces, and of a
// line with such a character the whole line's levels.
void cutWholeLine(QStringView line, LineShaper& shaper, LinePieces& pieces, qsizetype stretch = wholeLineStretch);

}  // namespace nuvrek::ui
