// The 64-bit Mersenne Twister of the C++ standard (std::mt19937_64), made a block of outputs at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nuvrek::chance {

// The same numbers as std::mt19937_64 seeded with the same seed: its
// algorithm and constants are fixed by the standard. Made here a whole
// state's worth at once, in loops the compiler makes vector code of,
// because the shuffles draw hundreds of millions and the library's engine
// makes them one call at a time.
class MersenneTwister64 {
public:
    static constexpr std::size_t stateSize = 312;

    explicit MersenneTwister64(std::uint64_t seed)
    {
        state_[0] = seed;
        for (std::size_t i = 1; i < stateSize; ++i)
            state_[i] = 6364136223846793005ULL * (state_[i - 1] ^ (state_[i - 1] >> 62U)) + i;
    }

    // The next stateSize outputs.
    void next(std::uint64_t (&out)[stateSize])
    {
        twist();
        const std::uint64_t* const s = state_;
        for (std::size_t i = 0; i < stateSize; ++i) {
            std::uint64_t y = s[i];
            y ^= (y >> 29U) & 0x5555555555555555ULL;
            y ^= (y << 17U) & 0x71D67FFFEDA60000ULL;
            y ^= (y << 37U) & 0xFFF7EEE000000000ULL;
            y ^= y >> 43U;
            out[i] = y;
        }
    }

private:
    static constexpr std::size_t shift = 156;

    static std::uint64_t mixed(std::uint64_t upper, std::uint64_t lower, std::uint64_t far)
    {
        constexpr std::uint64_t lowerMask = (std::uint64_t{1} << 31U) - 1;
        const std::uint64_t y = (upper & ~lowerMask) | (lower & lowerMask);
        return far ^ (y >> 1U) ^ ((0 - (y & 1U)) & 0xB5026F5AA96619E9ULL);
    }

    // In three runs, so that no run reads a word it writes in the same
    // vector: the first reads words the twist has not reached, the second
    // words it wrote at least `shift` places before.
    void twist()
    {
        std::uint64_t* const s = state_;
        for (std::size_t i = 0; i < stateSize - shift; ++i)
            s[i] = mixed(s[i], s[i + 1], s[i + shift]);
        for (std::size_t i = stateSize - shift; i < stateSize - 1; ++i)
            s[i] = mixed(s[i], s[i + 1], s[i + shift - stateSize]);
        s[stateSize - 1] = mixed(s[stateSize - 1], s[0], s[shift - 1]);
    }

    std::uint64_t state_[stateSize]{};
};

}  // namespace nuvrek::chance
