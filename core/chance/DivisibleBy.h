// A quick exact test of whether a whole number is a multiple of a divisor, for testing many sums against many divisors.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

namespace nuvrek::chance {

// With d = d0 * 2^s, d0 odd, n is a multiple of d exactly when
// (n * d0^-1 mod 2^64) rotated right by s is at most (2^64 - 1) / d: the
// multiples of d0 are the numbers the inverse maps onto [0, (2^64-1)/d0],
// and the rotation brings any low bits n has below 2^s to the top. One
// multiplication in place of a division.
class DivisibleBy {
public:
    // divisor at least 1.
    explicit DivisibleBy(std::uint64_t divisor)
        : shift_(std::countr_zero(divisor)), limit_(std::numeric_limits<std::uint64_t>::max() / divisor)
    {
        const std::uint64_t odd = divisor >> static_cast<unsigned>(shift_);
        // Newton's step doubles the bits of the inverse that are right; an
        // odd number is its own inverse to 3 bits.
        std::uint64_t inverse = odd;
        for (int i = 0; i < 5; ++i)
            inverse *= 2 - odd * inverse;
        inverse_ = inverse;
    }

    bool divides(std::uint64_t n) const { return std::rotr(n * inverse_, shift_) <= limit_; }

private:
    int shift_;
    std::uint64_t limit_;
    std::uint64_t inverse_ = 0;
};

}  // namespace nuvrek::chance
