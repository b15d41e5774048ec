// The shuffles' random numbers: whole numbers below a bound, the same on every platform and library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/chance/MersenneTwister64.h"

namespace nuvrek::chance {

// std::mt19937_64's output (made here by MersenneTwister64) is fixed by the C++ standard for a given seed,
// unlike the standard distributions, whose algorithms each library chooses.
// Each 64-bit output gives two 32-bit draws, its low half first, and a draw
// below a bound comes from Lemire's multiply-shift with its rejection step,
// so that every number below the bound is exactly as likely.
class BoundedRandom {
public:
    explicit BoundedRandom(std::uint64_t seed) : engine_(seed) {}

    // A number in [0, bound), bound at least 1.
    std::uint32_t below(std::uint32_t bound)
    {
        std::uint64_t product = std::uint64_t{next()} * bound;
        auto low = static_cast<std::uint32_t>(product);
        if (low < bound) {
            // 2^32 mod bound: the products whose low half falls below it
            // would make some results likelier than others.
            const std::uint32_t threshold = (0U - bound) % bound;
            while (low < threshold) {
                product = std::uint64_t{next()} * bound;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32U);
    }

    // The next 32 random bits.
    std::uint32_t next()
    {
        if (used_ == halfCount)
            refill();
        return halves_[used_++];
    }

private:
    // Drawn in blocks, so that the shuffle's loop makes no call into the
    // engine for most of its draws.
    // Plain arrays and pointers: the tests' unoptimized builds run this
    // hundreds of millions of times, and a call for each index there costs
    // more than the draw.
    void refill()
    {
        engine_.next(outputs_);
        const std::uint64_t* const out = outputs_;
        std::uint32_t* const halves = halves_;
        for (std::size_t i = 0; i < MersenneTwister64::stateSize; ++i) {
            halves[2 * i] = static_cast<std::uint32_t>(out[i]);
            halves[2 * i + 1] = static_cast<std::uint32_t>(out[i] >> 32U);
        }
        used_ = 0;
    }

    static constexpr std::size_t halfCount = 2 * MersenneTwister64::stateSize;
    MersenneTwister64 engine_;
    std::uint64_t outputs_[MersenneTwister64::stateSize]{};
    std::uint32_t halves_[halfCount]{};
    std::size_t used_ = halfCount;
};

}  // namespace nuvrek::chance
