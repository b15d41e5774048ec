// The tail of the count of multiples among independent rows, by an exponentially tilted count of the rows.
#include "core/chance/IndependentRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace nuvrek::chance {
namespace {

// Chances of a count below this share of the likeliest count are dropped:
// they add less than the rounding of the likeliest one.
constexpr double negligible = 1e-17;

// The rows that are neither certain nor impossible: log(p / (1 − p)) and
// log(1 − p) of their chance.
struct UncertainGroup {
    double logOdds = 0;
    double logMiss = 0;
    std::int64_t rows = 0;
};

double logistic(double x)
{
    return x >= 0 ? 1 / (1 + std::exp(-x)) : std::exp(x) / (1 + std::exp(x));
}

// log(1 + e^x) without overflow.
double softplus(double x)
{
    return x > 0 ? x + std::log1p(std::exp(-x)) : std::log1p(std::exp(x));
}

// The rows tilted by θ: each chance p becomes p e^θ / (1 − p + p e^θ), so
// that the count's chances are P(S = s) e^(θ s) / e^Λ(θ),
// Λ(θ) = Σ rows log(1 − p + p e^θ).
double tiltedMean(std::span<const UncertainGroup> groups, double theta)
{
    double mean = 0;
    for (const UncertainGroup& group : groups)
        mean += static_cast<double>(group.rows) * logistic(group.logOdds + theta);
    return mean;
}

double tiltedVariance(std::span<const UncertainGroup> groups, double theta)
{
    double variance = 0;
    for (const UncertainGroup& group : groups) {
        const double p = logistic(group.logOdds + theta);
        variance += static_cast<double>(group.rows) * p * (1 - p);
    }
    return variance;
}

double logCumulant(std::span<const UncertainGroup> groups, double theta)
{
    double sum = 0;
    for (const UncertainGroup& group : groups)
        sum += static_cast<double>(group.rows) * (group.logMiss + softplus(group.logOdds + theta));
    return sum;
}

// The tilt whose mean count is `target` (strictly between 0 and the rows)
// to within a quarter: the mean rises with θ, so Newton's steps are kept
// inside a bracket, halving it where a step leaves it. Any tilt gives the
// exact tail; a mean near the target only keeps the counts that matter
// among the likeliest.
double tiltTo(std::span<const UncertainGroup> groups, double target)
{
    double low = 0;
    double high = 0;
    double step = 1;
    if (tiltedMean(groups, 0) < target) {
        while (tiltedMean(groups, high) < target && step < 1e6) {
            low = high;
            high += step;
            step *= 2;
        }
    } else {
        while (tiltedMean(groups, low) > target && step < 1e6) {
            high = low;
            low -= step;
            step *= 2;
        }
    }
    double theta = (low + high) / 2;
    for (int iteration = 0; iteration < 200; ++iteration) {
        const double gap = tiltedMean(groups, theta) - target;
        if (std::abs(gap) < 0.25)
            break;
        (gap < 0 ? low : high) = theta;
        const double variance = tiltedVariance(groups, theta);
        const double newton = variance > 0 ? theta - gap / variance : low - 1;
        theta = newton > low && newton < high ? newton : (low + high) / 2;
    }
    return theta;
}

// The chances of the counts from `first`, relative to an unknown scale.
struct Window {
    std::int64_t first = 0;
    std::vector<double> weight;
};

// The binomial chances of a group's tilted count from its likeliest count
// outwards by the ratio of neighbours, down to the negligible.
Window binomialWindow(std::int64_t rows, double logOdds)
{
    const double p = logistic(logOdds);
    const std::int64_t mode =
        std::clamp(static_cast<std::int64_t>(std::floor(static_cast<double>(rows + 1) * p)), std::int64_t{0}, rows);
    const double odds = std::exp(logOdds);
    const double inverseOdds = std::exp(-logOdds);
    std::vector<double> above{1.0};
    for (std::int64_t s = mode; s < rows; ++s) {
        const double next = above.back() * static_cast<double>(rows - s) / static_cast<double>(s + 1) * odds;
        if (!(next >= negligible))
            break;
        above.push_back(next);
    }
    std::vector<double> below;
    double current = 1;
    for (std::int64_t s = mode; s > 0; --s) {
        current *= static_cast<double>(s) / static_cast<double>(rows - s + 1) * inverseOdds;
        if (!(current >= negligible))
            break;
        below.push_back(current);
    }
    Window window;
    window.first = mode - static_cast<std::int64_t>(below.size());
    window.weight.assign(below.rbegin(), below.rend());
    window.weight.insert(window.weight.end(), above.begin(), above.end());
    return window;
}

// The sum of two counts, dropping the negligible ends and scaled so that
// the largest chance is 1.
Window convolve(const Window& a, const Window& b)
{
    std::vector<double> sum(a.weight.size() + b.weight.size() - 1, 0.0);
    for (std::size_t j = 0; j < b.weight.size(); ++j) {
        const double w = b.weight[j];
        double* into = sum.data() + j;
        for (std::size_t i = 0; i < a.weight.size(); ++i)
            into[i] += a.weight[i] * w;
    }
    const double largest = *std::max_element(sum.begin(), sum.end());
    std::size_t begin = 0;
    std::size_t end = sum.size();
    while (sum[begin] < negligible * largest)
        ++begin;
    while (sum[end - 1] < negligible * largest)
        --end;
    Window window;
    window.first = a.first + b.first + static_cast<std::int64_t>(begin);
    window.weight.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i)
        window.weight.push_back(sum[i] / largest);
    return window;
}

// log Σ P(S = s) over s on `target`'s side (at least it when `upper`, else
// at most it), tilted so that the mean count is `target`: the tilted
// counts near the target are the likeliest, and the tilt is undone in
// logs, log P(S = s) = log Pθ(s) − θ s + Λ(θ).
double logSide(std::span<const UncertainGroup> groups, std::int64_t target, bool upper)
{
    const double theta = tiltTo(groups, static_cast<double>(target));
    Window count{0, {1.0}};
    for (const UncertainGroup& group : groups)
        count = convolve(count, binomialWindow(group.rows, group.logOdds + theta));
    double total = 0;
    double side = 0;
    for (std::size_t i = 0; i < count.weight.size(); ++i) {
        const std::int64_t s = count.first + static_cast<std::int64_t>(i);
        total += count.weight[i];
        if (upper ? s >= target : s <= target)
            side += count.weight[i] * std::exp(-theta * static_cast<double>(s - target));
    }
    return logCumulant(groups, theta) - theta * static_cast<double>(target) + std::log(side) - std::log(total);
}

// A count of rows, at most int64's largest: more rows than that are as
// many as any k asks.
std::int64_t addRows(std::int64_t rows, std::int64_t more)
{
    return more > std::numeric_limits<std::int64_t>::max() - rows ? std::numeric_limits<std::int64_t>::max()
                                                                  : rows + more;
}

void checkGroups(std::span<const RowGroup> groups)
{
    for (const RowGroup& group : groups)
        if (!(group.chance >= 0 && group.chance <= 1) || group.rows < 0)
            throw std::invalid_argument("a group of rows has a chance outside 0 to 1 or fewer than 0 rows");
}

}  // namespace

double expectedMultiples(std::span<const RowGroup> groups)
{
    checkGroups(groups);
    long double sum = 0;
    for (const RowGroup& group : groups)
        sum += static_cast<long double>(group.chance) * static_cast<long double>(group.rows);
    return static_cast<double>(sum);
}

double logChanceAtLeast(std::span<const RowGroup> groups, std::int64_t k)
{
    checkGroups(groups);
    if (k <= 0)
        return 0;
    std::int64_t certain = 0;
    std::int64_t uncertainRows = 0;
    double mean = 0;
    double logAll = 0;
    std::vector<UncertainGroup> uncertain;
    for (const RowGroup& group : groups) {
        if (group.rows == 0 || group.chance == 0)
            continue;
        if (group.chance == 1) {
            certain = addRows(certain, group.rows);
            continue;
        }
        const double logMiss = std::log1p(-group.chance);
        uncertain.push_back({std::log(group.chance) - logMiss, logMiss, group.rows});
        uncertainRows = addRows(uncertainRows, group.rows);
        mean += group.chance * static_cast<double>(group.rows);
        logAll += static_cast<double>(group.rows) * std::log(group.chance);
    }
    // The certain rows are multiples whatever happens.
    const std::int64_t needed = k - certain;
    if (needed <= 0)
        return 0;
    if (needed > uncertainRows)
        return -std::numeric_limits<double>::infinity();
    if (needed == uncertainRows)
        return logAll;
    if (static_cast<double>(needed) >= mean)
        return std::min(0.0, logSide(uncertain, needed, true));
    // Below the mean the tail is at least a half (the median of such a
    // count is the mean's floor or ceiling), so 1 − P(at most k − 1) loses
    // nothing.
    const double logBelow = needed == 1 ? logCumulant(uncertain, -std::numeric_limits<double>::infinity())
                                        : logSide(uncertain, needed - 1, false);
    return std::log(-std::expm1(std::min(logBelow, 0.0)));
}

}  // namespace nuvrek::chance
