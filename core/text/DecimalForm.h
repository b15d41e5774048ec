// The decimal text of a whole number, as the reports write it.
#pragma once

#include <cstdint>

#include "core/text/Text.h"

namespace nuvrek {

// The decimal text of a value: "-" before a negative one, no plus sign, no
// leading zeros, "0" for zero.
Text decimalForm(std::int64_t value);

}  // namespace nuvrek
