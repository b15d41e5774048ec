// Tests of Round: the nearest integer, halves to even, and what has none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/errors.h"
#include "core/numbers/Round.h"

using nuvrek::Round;

TEST(Round, NearestWithHalvesToEven)
{
    struct Case {
        const char* name;
        double value;
        std::int64_t rounded;
    };
    // Halves go to the even neighbour whatever the sign: 2.5 to 2, 3.5 to 4, −2.5 to −2.
    // 2.4999999999999996 and 2.5000000000000004 are the doubles on either side of 2.5, so only the
    // exact half is a tie.
    const Case cases[] = {
        {"half to even below", 2.5, 2},
        {"half to even above", 3.5, 4},
        {"half to zero", 0.5, 0},
        {"minus half to zero", -0.5, 0},
        {"negative half to even above", -2.5, -2},
        {"negative half to even below", -3.5, -4},
        {"25 / 2", 25 / 2.0, 12},
        {"27 / 2", 27 / 2.0, 14},
        {"-5 / 2", -5 / 2.0, -2},
        {"just under a half", 2.4999999999999996, 2},
        {"just over a half", 2.5000000000000004, 3},
        {"43 / 33", 43 / 33.0, 1},
        {"-50 / 33", -50 / 33.0, -2},
        {"largest 32-bit half", 2147483647 / 2.0, 1073741824},
        {"exact", -7.0, -7},
        {"2^53 + 2", 9007199254740994.0, 9007199254740994},
        {"-2^63", -9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Round(c.value), c.rounded);
    }
}

TEST(Round, NoIntegerRaisesInvalidOp)
{
    // Values with no int64 result throw EInvalidOp: NaN, either infinity, 2^63, and
    // −9223372036854777856, the next double below −2^63. −2^63 itself fits and rounds above.
    EXPECT_THROW(Round(std::nan("")), nuvrek::EInvalidOp);
    EXPECT_THROW(Round(std::numeric_limits<double>::infinity()), nuvrek::EInvalidOp);
    EXPECT_THROW(Round(-std::numeric_limits<double>::infinity()), nuvrek::EInvalidOp);
    EXPECT_THROW(Round(9223372036854775808.0), nuvrek::EInvalidOp);
    EXPECT_THROW(Round(-9223372036854777856.0), nuvrek::EInvalidOp);
}
