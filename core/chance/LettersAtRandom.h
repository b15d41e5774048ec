// How likely a row is a multiple of a divisor when its letters are drawn at random with a text's frequencies.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/chance/ValueCount.h"

namespace nuvrek::chance {

// The largest divisor for which the residues of every row length are worked
// out; above it a chance is known only when no row can reach the divisor.
inline constexpr std::int64_t largestResidueDivisor = std::int64_t{1} << 20;

// For each of `lengths` (ascending, distinct, each at least 0), the chance
// that that many letters drawn independently with the frequencies of
// `letters` (a value and how many letters have it; some letter counted)
// have a sum that is a multiple of `divisor` (at least 1). A chance that is
// 0 is exactly 0: no sum of that many letters is a multiple. Each other
// chance is within a relative 1e-6 of the exact one. Empty when the
// divisor is above largestResidueDivisor and some row can reach it.
std::optional<std::vector<double>> multipleChances(std::span<const ValueCount> letters, std::int64_t divisor,
                                                   std::span<const std::int64_t> lengths);

}  // namespace nuvrek::chance
