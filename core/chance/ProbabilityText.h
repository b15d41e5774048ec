// A probability, given by its logarithm, written to three significant figures.
#pragma once

#include <string>

namespace nuvrek::chance {

// A probability given by its natural logarithm, to three significant
// figures: "0.0316", "1.00", "4.21e-05", "3.17e-412"; "0" for -infinity.
std::string probabilityText(double logProbability);

// `number` to `decimals` decimals ("%.2f").
std::string fixedText(double number, int decimals);

}  // namespace nuvrek::chance
