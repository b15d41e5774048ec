// p-values adjusted for the number of tests made: Holm's and Benjamini and Hochberg's.
#pragma once

#include <span>
#include <vector>

namespace nuvrek::chance {

// The p-values of a family of tests are given, and adjusted, by their
// natural logarithms, so that a p far below the smallest double stays a
// number once multiplied by the number of tests.

// Holm's step-down adjustment, in the family's order.
std::vector<double> logHolmAdjusted(std::span<const double> logP);

// Benjamini and Hochberg's step-up adjustment (the false discovery rate), in
// the family's order.
std::vector<double> logBenjaminiHochbergAdjusted(std::span<const double> logP);

}  // namespace nuvrek::chance
