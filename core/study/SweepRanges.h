// How far each figure of a convention sweep moves, and which choice moves it most, as figures and as lines.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/ConventionSweep.h"

namespace nuvrek {

// The figures of a sweep's rows, in the order its table shows them; the
// last three only under "multiple of".
enum class SweptFigure { rows, words, letters, counted, value, multiples, expected, p };

// The figures a sweep has: the five totals, and the chance's three when asked.
std::vector<SweptFigure> sweptFigures(const ConventionSweep& sweep);

// Its column name: "rows", "words", ..., "multiples", "expected", "p".
std::string_view sweptFigureName(SweptFigure figure);

// How one figure moves over a sweep's combinations. The figure is compared
// as it is computed: the counts exactly, the expected count as a double,
// p by its logarithm (a change of p by a factor). A choice's move is the
// largest change of the figure between two combinations that differ in
// that choice alone; the choice that moves it most is the one whose move is
// largest, ties going to the first in the sweep's order, and none when no
// choice moves it (then it is the same under every combination). A
// combination where the figure is not worked out (a chance past the
// divisors worked out) takes part in no range and no move.
struct FigureRange {
    SweptFigure figure = SweptFigure::rows;
    // The combinations where it is worked out, of how many.
    std::size_t workedOut = 0;
    std::size_t combinations = 0;
    // The smallest and largest, by the row they come from.
    std::size_t lowest = 0;
    std::size_t highest = 0;
    // An index into the sweep's varied choices.
    std::optional<std::size_t> movedMostBy;
};

std::vector<FigureRange> figureRanges(const ConventionSweep& sweep);

// One line per figure, ASCII:
// "value: 12,190 to 13,455 (moved most by values)"
// "letters: 255 under every combination"
// "p: 0.0124 to 0.310 (moved most by shadda); not worked out under 2 of 48"
// "p: not worked out under any combination"
// "expected: 0.53 (moved most by values, by less than the digits shown)"
// Counts are written with thousands separators, the expected count and p as
// the sweep's table writes them.
std::vector<std::string> figureRangeLines(const ConventionSweep& sweep);

}  // namespace nuvrek
