// The count of multiples among rows drawn without replacement from a table: the hypergeometric tail.
#pragma once

#include <cstdint>

namespace nuvrek::chance {

// log P(at least k multiples among `drawn` rows drawn without replacement
// from `tableRows` rows of which `tableMultiples` are multiples), exact in
// log space (to about 1e-19 of lgamma(tableRows), 2e-11 relative for ten
// million rows): 0 for k at most the fewest multiples a draw can hold,
// -infinity when k cannot be reached. Raises std::invalid_argument when
// the draw or the multiples do not fit in the table. Work: the terms from
// k away from the likeliest count until they no longer count, about 9
// standard deviations of the count at most.
double logDrawnAtLeast(std::int64_t k, std::int64_t drawn, std::int64_t tableMultiples, std::int64_t tableRows);

}  // namespace nuvrek::chance
