// p-values adjusted for the number of tests made, in logs: Holm's step-down and Benjamini and Hochberg's step-up.
#include "core/chance/Adjusted.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace nuvrek::chance {

namespace {

// The family's places from the smallest p to the largest; tied p-values
// keep the family's order, which their adjusted values do not depend on.
std::vector<std::size_t> ascendingOrder(std::span<const double> logP)
{
    if (std::any_of(logP.begin(), logP.end(), [](double p) { return std::isnan(p); }))
        throw std::invalid_argument("a p-value's log is a number or -infinity");
    std::vector<std::size_t> order(logP.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [logP](std::size_t a, std::size_t b) { return logP[a] < logP[b]; });
    return order;
}

}  // namespace

// The i-th smallest of m p-values (i from 1) is multiplied by m - i + 1 and
// the products made to rise along the order, as the procedure rejects in
// that order and stops at the first it keeps; capped at 1 (log 0). A p of 0
// stays 0: -infinity plus a log stays -infinity.
std::vector<double> logHolmAdjusted(std::span<const double> logP)
{
    const std::vector<std::size_t> order = ascendingOrder(logP);
    const std::size_t m = logP.size();
    std::vector<double> adjusted(m);
    double runningMax = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < m; ++i) {
        const double scaled = std::log(static_cast<double>(m - i)) + logP[order[i]];
        runningMax = std::max(runningMax, std::min(scaled, 0.0));
        adjusted[order[i]] = runningMax;
    }
    return adjusted;
}

// The i-th smallest of m p-values is multiplied by m / i and the products
// made to fall towards the smallest, as the procedure rejects every p up to
// the largest it rejects; capped at 1 (log 0).
std::vector<double> logBenjaminiHochbergAdjusted(std::span<const double> logP)
{
    const std::vector<std::size_t> order = ascendingOrder(logP);
    const std::size_t m = logP.size();
    const double logM = std::log(static_cast<double>(m));
    std::vector<double> adjusted(m);
    double runningMin = 0;
    for (std::size_t i = m; i-- > 0;) {
        const double scaled = logM - std::log(static_cast<double>(i + 1)) + logP[order[i]];
        runningMin = std::min(runningMin, scaled);
        adjusted[order[i]] = runningMin;
    }
    return adjusted;
}

}  // namespace nuvrek::chance
