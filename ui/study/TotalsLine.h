// The figures of the Verses and Words tabs' status line: the "total" row of the rows shown, as `--totals` writes it.
#pragma once

#include <QString>

#include "core/study/StudyTable.h"

namespace nuvrek::ui {

// ", words 4, letters 12, ..." from the last row of `withTotals`, a listing
// made with Totals::with: each numeric cell of that row, named by its
// column, the line numbers left out. The totals are the listing's own, so
// a word listing's "verses" counts each verse once however many of its
// words are shown, and its letters and value add up every occurrence, as
// the command line's totals do. Empty when the listing has no rows but its
// totals row.
QString totalsLine(const StudyTable& withTotals);

}  // namespace nuvrek::ui
