// Counts written with their thousands separated.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/text/Thousands.h"

TEST(Thousands, NumbersAreWrittenWithThousandsSeparators)
{
    struct Case {
        std::uint64_t number;
        const char* text;
    };
    // A separator goes after every three digits counted from the right: 999 has none, 1000 has
    // one, and the largest 64-bit value has six.
    const Case cases[] = {{0, "0"},
                          {7, "7"},
                          {999, "999"},
                          {1000, "1,000"},
                          {6236, "6,236"},
                          {100000, "100,000"},
                          {1234567, "1,234,567"},
                          {18446744073709551615u, "18,446,744,073,709,551,615"}};
    for (const Case& c : cases)
        EXPECT_EQ(nuvrek::withThousands(c.number), c.text);
}
