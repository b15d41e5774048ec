// ValueSet: a fixed set of 32-bit values, which no choice of values can flood.
#pragma once

#include <cstdint>
#include <vector>

#include "core/text/GrowthSafeTable.h"

namespace nuvrek {

// A fixed set of 32-bit values for membership tests, built once and sized
// once. It is abseil's table, hashing with a seed drawn for each process, so
// that no choice of values makes them fall together: a look-up is a probe or
// two whatever the values are.
class ValueSet {
public:
    explicit ValueSet(const std::vector<std::int32_t>& values);

    bool contains(std::int32_t value) const { return values_.contains(value); }

private:
    HashSet<std::int32_t> values_;
};

}  // namespace nuvrek
