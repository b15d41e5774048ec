// Rounding a double to the nearest 64-bit integer, halves to even.
#include "core/numbers/Round.h"

#include <cmath>

#include "core/errors.h"

namespace nuvrek {

std::int64_t Round(double value)
{
    // 2^63 is exact as a double; anything at or past it, or NaN, has no
    // 64-bit neighbour.
    constexpr double bound = 9223372036854775808.0;
    if (!(value >= -bound && value < bound))
        throw EInvalidOp();
    // Worked out by hand rather than through the floating-point rounding
    // mode, which a caller could have changed.
    const double below = std::floor(value);
    const double fraction = value - below;
    double nearest = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        nearest = below + 1.0;
    if (nearest >= bound)
        throw EInvalidOp();
    return static_cast<std::int64_t>(nearest);
}

}  // namespace nuvrek
