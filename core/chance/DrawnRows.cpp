// The hypergeometric tail of the multiples among rows drawn from a table, summed term by term in logs.
#include "core/chance/DrawnRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace nuvrek::chance {
namespace {

// Terms below this share of the sum so far add less than its rounding.
constexpr long double negligible = 1e-20L;

// log C(n, k), in long double: its rounding is about 1e-19 of lgamma(n),
// 2e-11 for a table of ten million rows.
long double logChoose(std::int64_t n, std::int64_t k)
{
    const auto lg = [](std::int64_t x) { return std::lgamma(static_cast<long double>(x) + 1); };
    return lg(n) - lg(k) - lg(n - k);
}

struct Draws {
    std::int64_t drawn;
    std::int64_t multiples;
    std::int64_t rows;

    // log P(exactly x multiples among the drawn rows).
    long double logTerm(std::int64_t x) const
    {
        return logChoose(multiples, x) + logChoose(rows - multiples, drawn - x) - logChoose(rows, drawn);
    }
    // P(x + 1) / P(x).
    long double upRatio(std::int64_t x) const
    {
        return static_cast<long double>(multiples - x) * static_cast<long double>(drawn - x)
               / (static_cast<long double>(x + 1) * static_cast<long double>(rows - multiples - drawn + x + 1));
    }
};

// log Σ P(x) for x from `from` away from the likeliest count, one way
// (up when `step` is 1, down when it is −1) to `to`: the terms fall all
// the way, so the sum stops where they no longer count.
long double logSumFrom(const Draws& draws, std::int64_t from, std::int64_t to, int step)
{
    long double term = 1;
    long double sum = 1;
    for (std::int64_t x = from; x != to; x += step) {
        term *= step > 0 ? draws.upRatio(x) : 1 / draws.upRatio(x - 1);
        sum += term;
        if (term < negligible * sum)
            break;
    }
    return draws.logTerm(from) + std::log(sum);
}

}  // namespace

double logDrawnAtLeast(std::int64_t k, std::int64_t drawn, std::int64_t tableMultiples, std::int64_t tableRows)
{
    if (tableRows < 0 || drawn < 0 || drawn > tableRows || tableMultiples < 0 || tableMultiples > tableRows)
        throw std::invalid_argument("the drawn rows or the table's multiples are outside the table");
    // (Each of these within the table's rows, so that no sum of two of them
    // is needed: a table of int64's largest size is answered too.)
    const std::int64_t fewest = std::max<std::int64_t>(0, drawn - (tableRows - tableMultiples));
    const std::int64_t most = std::min(drawn, tableMultiples);
    if (k <= fewest)
        return 0;
    if (k > most)
        return -std::numeric_limits<double>::infinity();
    const Draws draws{drawn, tableMultiples, tableRows};
    const auto likeliest = static_cast<std::int64_t>(
        std::floor((static_cast<long double>(drawn) + 1) * (static_cast<long double>(tableMultiples) + 1)
                   / (static_cast<long double>(tableRows) + 2)));
    if (k >= likeliest)
        return static_cast<double>(std::min(0.0L, logSumFrom(draws, k, most, 1)));
    // Below the likeliest count the tail holds it and most of the chance:
    // 1 − P(at most k − 1) loses nothing.
    const long double logBelow = logSumFrom(draws, k - 1, fewest, -1);
    return static_cast<double>(std::log(-std::expm1(std::min(logBelow, 0.0L))));
}

}  // namespace nuvrek::chance
