// The binomial tail in log space, the seeded draws, and the two sentences on chance.
#include "core/study/Chance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace nuvrek {
namespace {

// A term this far below the sum (in natural log) no longer changes a double.
constexpr double negligible = -40.0;

// The binomial law of `trials` trials of probability p, by log p and log(1 - p).
struct Binomial {
    std::int64_t trials;
    double logP;
    double logQ;

    double logPmf(std::int64_t i) const
    {
        const auto n = static_cast<double>(trials);
        const auto x = static_cast<double>(i);
        return std::lgamma(n + 1) - std::lgamma(x + 1) - std::lgamma(n - x + 1) + x * logP + (n - x) * logQ;
    }
    // log pmf(i + 1) - log pmf(i).
    double logStepUp(std::int64_t i) const
    {
        return std::log(static_cast<double>(trials - i) / static_cast<double>(i + 1)) + logP - logQ;
    }
    std::int64_t mode() const
    {
        const double p = std::exp(logP);
        return std::min(trials, static_cast<std::int64_t>(std::floor(static_cast<double>(trials + 1) * p)));
    }
};

// log of the sum of pmf(i) for i from `from` moving by `step` (+1 or -1)
// while the terms fall, which they do on either side of the mode.
double logSumFrom(const Binomial& law, std::int64_t from, int step)
{
    const double first = law.logPmf(from);
    double sum = 1.0;
    double logTerm = 0.0;
    for (std::int64_t i = from; step > 0 ? i < law.trials : i > 0; i += step) {
        logTerm += step > 0 ? law.logStepUp(i) : -law.logStepUp(i - 1);
        if (logTerm < negligible)
            break;
        sum += std::exp(logTerm);
    }
    return first + std::log(sum);
}

std::string formatted(const char* format, double number)
{
    char buffer[64];
    const int size = std::snprintf(buffer, sizeof buffer, format, number);
    return std::string(buffer, static_cast<std::size_t>(size));
}

}  // namespace

double logBinomialTailAtLeast(std::int64_t k, std::int64_t trials, std::int64_t divisor)
{
    if (k <= 0 || divisor == 1)
        return k <= trials || k <= 0 ? 0.0 : -std::numeric_limits<double>::infinity();
    if (k > trials)
        return -std::numeric_limits<double>::infinity();
    const double p = 1.0 / static_cast<double>(divisor);
    const Binomial law{trials, std::log(p), std::log1p(-p)};
    // Above the mode the tail's terms fall from the first; below it the tail
    // is at least about a half, so one minus the falling lower part loses
    // nothing that three figures show.
    if (k > law.mode())
        return logSumFrom(law, k, +1);
    return std::log1p(-std::exp(logSumFrom(law, k - 1, -1)));
}

std::string probabilityText(double logProbability)
{
    if (logProbability == -std::numeric_limits<double>::infinity())
        return "0";
    if (logProbability >= 0)
        return "1.00";
    const double log10p = logProbability / std::log(10.0);
    if (log10p > -300)
        return formatted("%#.3g", std::exp(logProbability));
    // Below the doubles' range: the mantissa and exponent from the logarithm.
    auto exponent = static_cast<long long>(std::floor(log10p));
    double mantissa = std::round(std::pow(10.0, log10p - static_cast<double>(exponent)) * 100) / 100;
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    return formatted("%.2f", mantissa) + "e-" + std::to_string(-exponent);
}

double drawShareAtLeast(std::int64_t k, std::int64_t drawSize, std::int64_t tableMultiples, std::int64_t tableRows,
                        int draws, std::uint64_t seed)
{
    if (k <= 0)
        return 1.0;
    if (tableRows <= 0 || tableMultiples <= 0 || draws <= 0)
        return 0.0;
    if (tableMultiples >= tableRows)
        return drawSize >= k ? 1.0 : 0.0;
    const double share = static_cast<double>(tableMultiples) / static_cast<double>(tableRows);
    const Binomial law{drawSize, std::log(share), std::log1p(-share)};
    // The counts that can come up, around the mode, with their cumulative
    // weights relative to the mode's.
    const std::int64_t mode = law.mode();
    std::int64_t low = mode;
    for (double logTerm = 0; low > 0;) {
        logTerm -= law.logStepUp(low - 1);
        if (logTerm < negligible)
            break;
        --low;
    }
    std::vector<double> cumulative;
    double total = 0;
    double logTerm = law.logPmf(low) - law.logPmf(mode);
    for (std::int64_t i = low;; ++i) {
        total += std::exp(logTerm);
        cumulative.push_back(total);
        if (i >= drawSize)
            break;
        logTerm += law.logStepUp(i);
        if (i >= mode && logTerm < negligible)
            break;
    }
    std::mt19937_64 generator(seed);
    int atLeast = 0;
    for (int draw = 0; draw < draws; ++draw) {
        // 53 random bits, as the standard fixes them whatever the library.
        const double u = static_cast<double>(generator() >> 11) * 0x1p-53 * total;
        const auto index = std::upper_bound(cumulative.begin(), cumulative.end(), u) - cumulative.begin();
        const std::int64_t multiples =
            low + std::min<std::int64_t>(index, static_cast<std::int64_t>(cumulative.size()) - 1);
        if (multiples >= k)
            ++atLeast;
    }
    return static_cast<double>(atLeast) / draws;
}

std::string chanceLine(const ChanceCounts& counts)
{
    const double expected = static_cast<double>(counts.rows) / static_cast<double>(counts.divisor);
    return std::to_string(counts.multiples) + " of " + std::to_string(counts.rows) + " rows are multiples of "
           + std::to_string(counts.divisor) + "; expected by chance " + std::to_string(counts.rows) + "/"
           + std::to_string(counts.divisor) + " = " + formatted("%.2f", expected) + "; P(at least "
           + std::to_string(counts.multiples)
           + ") = " + probabilityText(logBinomialTailAtLeast(counts.multiples, counts.rows, counts.divisor));
}

std::string drawsLine(const ChanceCounts& counts)
{
    const double share = drawShareAtLeast(counts.multiples, counts.rows, counts.tableMultiples, counts.tableRows);
    return "1000 draws of " + std::to_string(counts.rows) + " rows from all " + std::to_string(counts.tableRows)
           + " rows: share with at least " + std::to_string(counts.multiples)
           + " multiples = " + formatted("%.3f", share);
}

}  // namespace nuvrek
