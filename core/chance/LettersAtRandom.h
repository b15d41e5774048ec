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
// chance is within a relative 1e-6 of the exact one, with two exceptions:
// a chance below the smallest double is given as the smallest positive
// double (so that 0 keeps its meaning), and a chance that the Fourier sum
// cannot tell from its rounding (far below 1e-8, from letters of very
// uneven frequencies) at a length beyond the exact count's budget
// (divisor × distinct letter residues × length at most 1e8) is only known
// to within that rounding, at most about length × (distinct residues + 6)
// × 2.2e-16 absolutely.
// Empty when the divisor is above largestResidueDivisor and some row can
// reach it. Raises std::invalid_argument for arguments outside these.
//
// Work: about divisor/2 × (distinct residues + Σ over the lengths of
// 1 + 2 log2 of the gap to the length before), plus divisor × residues for
// the reachable residues, plus the exact count within its budget; memory
// about 28 bytes per unit of the divisor.
std::optional<std::vector<double>> multipleChances(std::span<const ValueCount> letters, std::int64_t divisor,
                                                   std::span<const std::int64_t> lengths);

}  // namespace nuvrek::chance
