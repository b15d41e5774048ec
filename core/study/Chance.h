// How likely a count of multiples is by chance: the binomial tail, the draws, and their lines.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/study/ValueFilter.h"

namespace nuvrek {

// How likely a count of multiples is by chance.

// log P(X >= k) for X binomial with `trials` trials of probability
// 1 / `divisor` each (divisor >= 1): exact in log space for trials up to
// millions, so a tail far below the smallest double is still a number.
double logBinomialTailAtLeast(std::int64_t k, std::int64_t trials, std::int64_t divisor);

// A probability given by its natural logarithm, to three significant
// figures: "0.0316", "1.00", "4.21e-05", "3.17e-412".
std::string probabilityText(double logProbability);

// The empirical baseline: `draws` times, `drawSize` rows drawn with
// replacement from a table of `tableRows` rows of which `tableMultiples` are
// multiples; the share of draws holding at least `k` multiples. Only whether
// a drawn row is a multiple matters, so each draw's count of multiples is
// drawn at once, as the binomial count of multiples among its rows with the
// table's share of multiples; the generator is seeded, so the share repeats.
double drawShareAtLeast(std::int64_t k, std::int64_t drawSize, std::int64_t tableMultiples, std::int64_t tableRows,
                        int draws = 1000, std::uint64_t seed = 19);

// What a table filtered by "multiple of" says about chance.
struct ChanceCounts {
    // The rows the other filters keep (the selection, the value), and of
    // them the multiples of the divisor.
    std::int64_t rows = 0;
    std::int64_t multiples = 0;
    std::int64_t divisor = 1;
    // The whole table before any filter, and its multiples of the divisor.
    std::int64_t tableRows = 0;
    std::int64_t tableMultiples = 0;
};

// Keeps the rows `filter` keeps, as filterByValue does. When it keeps
// multiples, gives the counts: how many of the rows the other filters keep
// are multiples, and the same over the whole table's `tableRows` rows, whose
// values `tableValueOf` gives.
template <typename ValueOf, typename TableValueOf>
std::optional<ChanceCounts> filterCountingChance(std::vector<std::int32_t>& rows, const ValueFilter& filter,
                                                 ValueOf&& valueOf, std::size_t tableRows, TableValueOf&& tableValueOf)
{
    filterByValue(rows, ValueFilter{filter.value, std::nullopt}, valueOf);
    if (!filter.multipleOf)
        return std::nullopt;
    const ValueFilter multiples{std::nullopt, filter.multipleOf};
    ChanceCounts counts;
    counts.divisor = *filter.multipleOf;
    counts.rows = static_cast<std::int64_t>(rows.size());
    filterByValue(rows, multiples, valueOf);
    counts.multiples = static_cast<std::int64_t>(rows.size());
    counts.tableRows = static_cast<std::int64_t>(tableRows);
    for (std::size_t i = 0; i < tableRows; ++i)
        counts.tableMultiples += multiples.keeps(tableValueOf(static_cast<std::int32_t>(i))) ? 1 : 0;
    return counts;
}

// Two lines without their line breaks:
// "k of M rows are multiples of D; expected by chance M/D = e; P(at least k) = p"
// "1000 draws of M rows from all N rows: share with at least k multiples = s"
// with e to two decimals and s to three.
std::string chanceLine(const ChanceCounts& counts);
std::string drawsLine(const ChanceCounts& counts);

}  // namespace nuvrek
