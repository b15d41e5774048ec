// The permutation check: a text's pieces (letters or words) dealt out again among its rows, seeded.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/chance/ValueCount.h"

namespace nuvrek::chance {

// A text's pieces and the rows they are dealt out to. A dealing shuffles
// the pool and gives each row, in order, its number of pieces from it; a
// row's value is then the sum of its pieces' values.
struct Dealing {
    // The pieces of the whole text, by value; their order does not matter.
    std::vector<ValueCount> pool;
    // How many pieces each row gets; their sum is at most the pool's size.
    std::vector<std::int64_t> pieces;
};

// The shuffles' generator is seeded with this, so that a result repeats.
inline constexpr std::uint64_t shuffleSeed = 19;

// The default number of shuffles.
inline constexpr int defaultShuffles = 1000;

// How many of `shuffles` dealings gave at least `k` rows whose value is a
// multiple of `divisor` (at least 1). `keepGoing(done)` is asked now and
// then with the dealings done so far; when it says no, the count is given
// up and nothing is returned.
std::optional<std::int64_t> dealingsAtLeast(const Dealing& dealing, std::int64_t divisor, std::int64_t k, int shuffles,
                                            std::uint64_t seed = shuffleSeed,
                                            const std::function<bool(int)>& keepGoing = {});

// The same for many divisors at once, from the same dealings: element i is
// what dealingsAtLeast(dealing, divisors[i], ks[i], shuffles, seed) gives.
std::vector<std::int64_t> dealingsAtLeastEach(const Dealing& dealing, std::span<const std::int64_t> divisors,
                                              std::span<const std::int64_t> ks, int shuffles,
                                              std::uint64_t seed = shuffleSeed);

// (b + 1) / (S + 1): never 0.
double permutationP(std::int64_t atLeast, int shuffles);

}  // namespace nuvrek::chance
