// Tests of the set of values.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "core/numbers/ValueSet.h"

TEST(ValueSet, HoldsExactlyItsValues)
{
    std::mt19937 random(3);
    for (const std::size_t size : {1, 2, 3, 7, 64, 1000, 40000}) {
        // Values from a narrow range repeat; 0 and both ends of the range are
        // the values a table with an "empty" marker would get wrong.
        const auto reach = static_cast<std::int32_t>(size);
        std::uniform_int_distribution<std::int32_t> narrow(-reach, reach);
        std::vector<std::int32_t> values = {0, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
        values.resize(size);
        for (std::size_t i = 3; i < size; ++i)
            values[i] = narrow(random) * 4096;  // multiples of 2^12 share their low bits
        const std::set<std::int32_t> expected(values.begin(), values.end());
        const nuvrek::ValueSet set(values);
        SCOPED_TRACE(size);
        for (std::int64_t probe = -2 * std::int64_t{reach}; probe <= 2 * std::int64_t{reach}; ++probe) {
            const auto value = static_cast<std::int32_t>(probe * 4096);
            EXPECT_EQ(set.contains(value), expected.count(value) == 1) << value;
        }
        for (const std::int32_t value : {0, 1, -1, values[1], values[2]})
            EXPECT_EQ(set.contains(value), expected.count(value) == 1) << value;
    }
}
