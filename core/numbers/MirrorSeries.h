// The mirror series PelvunSeries: the reflections of a list of integers about its center.
#pragma once

#include <string_view>

#include "core/text/LineList.h"

namespace nuvrek {

// The mirror series of the integers in `numberText` (items cut by SplitWords
// with the space as separator): clears `results`, then appends
// "Center Number = " with the center taken from the first and last values,
// "1.Step = " with the reflections about it that are not among the values,
// last first, each followed by "-", and, when some reflection has exactly two
// digits, "2.Step = " with the digit string, its value v less its digit sum,
// and the year v - Round(v / 33) + 622. Arithmetic wraps in 32 bits.
// No item raises EStringListError (index 0) with `results` empty; a bad item
// raises EConvertError naming item 0 if it is bad, else the last item, else
// the first bad one, with `results` empty; a reflection from -9 to -1 raises
// EConvertError for "-" after the first two lines.
void PelvunSeries(std::string_view numberText, LineList& results);

}  // namespace nuvrek
