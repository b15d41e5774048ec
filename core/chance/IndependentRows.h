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
// Raises std::invalid_argument for a chance outside 0 to 1 or negative rows.
//
// Work: the groups' counts are added one group at a time, each kept to the
// counts within 1e-17 of the likeliest, so about (rows + groups) × W
// multiply-adds, W the width of the count kept: about 18 standard
// deviations of the count, at most about 9 √rows + 80 (2,300 for 62,000
// rows); memory a few W.
double logChanceAtLeast(std::span<const RowGroup> groups, std::int64_t k);

}  // namespace nuvrek::chance
