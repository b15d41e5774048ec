// Probabilities to three significant figures, from their logarithms, below the doubles' range too.
#include "core/chance/ProbabilityText.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace nuvrek::chance {
namespace {

std::string formatted(const char* format, double number)
{
    // Room for any double in "%.0f", the widest of our formats.
    char buffer[400];
    const int size = std::snprintf(buffer, sizeof buffer, format, number);
    return std::string(buffer, static_cast<std::size_t>(size));
}

}  // namespace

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
    // The exponent stays a double, as a log far below any integer's range
    // still has one (with fewer figures of the mantissa known).
    double exponent = std::floor(log10p);
    double mantissa = std::round(std::pow(10.0, log10p - exponent) * 100) / 100;
    if (mantissa >= 10) {
        mantissa /= 10;
        exponent += 1;
    }
    return formatted("%.2f", mantissa) + "e-" + formatted("%.0f", -exponent);
}

std::string fixedText(double number, int decimals)
{
    char buffer[400];
    const int size = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
    return std::string(buffer, static_cast<std::size_t>(size));
}

}  // namespace nuvrek::chance
