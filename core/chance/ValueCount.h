// A value and how many pieces of a text (letters, words) have it: a text's pieces as the nulls see them.
#pragma once

#include <cstdint>

namespace nuvrek::chance {

struct ValueCount {
    // At least 0.
    std::int64_t value = 0;
    // At least 0.
    std::int64_t count = 0;
};

}  // namespace nuvrek::chance
