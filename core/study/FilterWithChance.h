// The rows a value filter keeps and what their multiples say about chance:
// the one path the command line's tables and the Study window both take.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/study/Chance.h"
#include "core/study/ValueFilter.h"

namespace nuvrek {

struct FilteredRows {
    // The rows the filter keeps, in the order they came in.
    std::vector<std::int32_t> rows;
    // Under "multiple of", the sentences on chance, one a line, without line
    // breaks; nothing without it. They are ASCII: the same bytes in any code
    // page.
    std::vector<std::string> chanceSentences;
};

// The sentences on chance for these counts, one a line.
std::vector<std::string> chanceSentences(const ChanceCounts& counts);

// Filters `rows`, those the selection (and whatever else narrows a table
// before its values do) kept, by `filter` on the values `valueOf(row)`
// gives. Under "multiple of" the sentences compare the multiples among the
// rows "value =" keeps with chance: evenly spread values, and draws from the
// whole table's `tableRows` rows, whose values `tableValueOf` gives.
template <typename ValueOf, typename TableValueOf>
FilteredRows filterWithChance(std::vector<std::int32_t> rows, const ValueFilter& filter, ValueOf&& valueOf,
                              std::size_t tableRows, TableValueOf&& tableValueOf)
{
    const auto counts = filterCountingChance(rows, filter, valueOf, tableRows, tableValueOf);
    FilteredRows filtered{std::move(rows), {}};
    if (counts)
        filtered.chanceSentences = chanceSentences(*counts);
    return filtered;
}

}  // namespace nuvrek
