// The count of multiples among rows drawn without replacement from a table: the hypergeometric tail.
#pragma once

#include <cstdint>

namespace nuvrek::chance {

// log P(at least k multiples among `drawn` rows drawn without replacement
// from `tableRows` rows of which `tableMultiples` are multiples), exact in
// log space: 0 for k <= 0, -infinity when k cannot be reached.
double logDrawnAtLeast(std::int64_t k, std::int64_t drawn, std::int64_t tableMultiples, std::int64_t tableRows);

}  // namespace nuvrek::chance
