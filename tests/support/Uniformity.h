// What the calibration tests draw texts with, and how they judge p-values uniform.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace chancetest {

// Every number drawn here comes from the standard's fixed generator by hand,
// not from the standard distributions, whose algorithms differ between
// libraries: the texts, and so the shares found, are the same everywhere.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : bits_(seed) {}

    // Uniform in (0, 1).
    double uniform() { return (static_cast<double>(bits_() >> 11U) + 0.5) * 0x1p-53; }

    double normal()
    {
        // Box and Muller's transform; the second value of each pair is not kept.
        constexpr double twoPi = 6.283185307179586;
        return std::sqrt(-2 * std::log(uniform())) * std::cos(twoPi * uniform());
    }

    // An index into `cumulative` (ascending, ending at 1) with the chances
    // its steps give.
    std::size_t pick(const std::vector<double>& cumulative)
    {
        const double u = uniform();
        const auto at = std::upper_bound(cumulative.begin(), cumulative.end(), u) - cumulative.begin();
        return std::min(static_cast<std::size_t>(at), cumulative.size() - 1);
    }

    // Uniform in 0 to n - 1.
    std::size_t below(std::size_t n)
    {
        return std::min(static_cast<std::size_t>(uniform() * static_cast<double>(n)), n - 1);
    }

private:
    std::mt19937_64 bits_;
};

// The share of `p` at or below `level`.
inline double shareBelow(const std::vector<double>& p, double level)
{
    return static_cast<double>(std::count_if(p.begin(), p.end(), [level](double x) { return x <= level; }))
           / static_cast<double>(p.size());
}

// Kolmogorov and Smirnov's distance of the p-values from the uniform.
inline double distanceFromUniform(std::vector<double> p)
{
    std::sort(p.begin(), p.end());
    double distance = 0;
    const auto n = static_cast<double>(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto at = static_cast<double>(i);
        distance = std::max({distance, (at + 1) / n - p[i], p[i] - at / n});
    }
    return distance;
}

}  // namespace chancetest
