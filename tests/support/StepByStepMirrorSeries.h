// The mirror series worked step by step: the oracle of the fast one.
#pragma once

#include <string_view>

#include "core/text/LineList.h"

// The mirror series exactly as its steps read: every item converted anew at
// every use, every reflection compared with every item, no early stop. Its
// time grows with the square of the number of items; it is the oracle of the
// fast series in the tests and its baseline in the benchmark.
void stepByStepPelvunSeries(std::string_view numberText, nuvrek::LineList& results);
