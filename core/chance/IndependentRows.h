// The count of multiples among rows that are each a multiple with their own chance, independently.
#pragma once

#include <cstdint>
#include <span>

namespace nuvrek::chance {

// Rows that are each a multiple with the same chance.
struct RowGroup {
    // At least 0, at most 1.
    double chance = 0;
    std::int64_t rows = 0;
};

// The expected count of multiples.
double expectedMultiples(std::span<const RowGroup> groups);

// log P(at least k of the rows are multiples), each row independently a
// multiple with its group's chance: within a relative 1e-6 of the exact
// tail (natural log, so a tail far below the smallest double is still a
// number); 0 for k <= 0, -infinity when fewer than k rows can be multiples.
double logChanceAtLeast(std::span<const RowGroup> groups, std::int64_t k);

}  // namespace nuvrek::chance
