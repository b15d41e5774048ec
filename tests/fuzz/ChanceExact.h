// Exact chances of small cases, counted out plainly in long double, for the chance fuzz target to hold the fast ones to.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nuvrek::fuzz {

// P(at least k) of independent rows, each a multiple with its own chance:
// the distribution of the count built one row at a time. Only sums and
// products of numbers at least 0, so every term is right to a few ulps
// relatively, however small.
inline long double exactIndependentAtLeast(const std::vector<double>& chances, std::int64_t k)
{
    std::vector<long double> count{1.0L};
    for (const double chance : chances) {
        const long double hit = chance;
        const long double miss = 1.0L - hit;
        std::vector<long double> next(count.size() + 1, 0.0L);
        for (std::size_t i = 0; i < count.size(); ++i) {
            next[i] += count[i] * miss;
            next[i + 1] += count[i] * hit;
        }
        count = std::move(next);
    }
    long double tail = 0;
    for (std::size_t i = count.size(); i-- > 0;)
        if (static_cast<std::int64_t>(i) >= k)
            tail += count[i];
    return tail;
}

// log P(at least k multiples among `drawn` of `rows` rows, `multiples` of
// them multiples), drawn without replacement, as the sum of its terms.
inline long double exactLogDrawnAtLeast(std::int64_t k, std::int64_t drawn, std::int64_t multiples, std::int64_t rows)
{
    const auto logChoose = [](std::int64_t n, std::int64_t r) {
        return std::lgamma(static_cast<long double>(n + 1)) - std::lgamma(static_cast<long double>(r + 1))
               - std::lgamma(static_cast<long double>(n - r + 1));
    };
    std::vector<long double> logTerms;
    for (std::int64_t x = std::max<std::int64_t>(k, 0); x <= std::min(drawn, multiples); ++x)
        if (drawn - x <= rows - multiples)
            logTerms.push_back(logChoose(multiples, x) + logChoose(rows - multiples, drawn - x)
                               - logChoose(rows, drawn));
    if (logTerms.empty())
        return -INFINITY;
    long double largest = logTerms.front();
    for (const long double term : logTerms)
        largest = std::max(largest, term);
    long double sum = 0;
    for (const long double term : logTerms)
        sum += std::exp(term - largest);
    return largest + std::log(sum);
}

// The chance that `length` letters drawn with the frequencies `weights` of
// the residues `residues` (mod `divisor`) sum to a multiple of `divisor`:
// the residue's distribution built a letter at a time.
inline long double exactMultipleChance(const std::vector<std::int64_t>& residues,
                                       const std::vector<long double>& weights, std::int64_t divisor,
                                       std::int64_t length)
{
    const auto d = static_cast<std::size_t>(divisor);
    std::vector<long double> sum(d, 0.0L);
    sum[0] = 1;
    for (std::int64_t step = 0; step < length; ++step) {
        std::vector<long double> next(d, 0.0L);
        for (std::size_t r = 0; r < d; ++r) {
            if (sum[r] == 0)
                continue;
            for (std::size_t i = 0; i < residues.size(); ++i)
                next[(r + static_cast<std::size_t>(residues[i])) % d] += sum[r] * weights[i];
        }
        sum = std::move(next);
    }
    return sum[0];
}

}  // namespace nuvrek::fuzz
