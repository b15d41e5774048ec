// Tests of how a probability is written: three significant figures, below the doubles' range too.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/chance/ProbabilityText.h"

namespace {

constexpr double ln10 = 2.302585092994046;

}  // namespace

TEST(ProbabilityText, HasThreeSignificantFigures)
{
    struct Case {
        const char* name;
        double logProbability;
        const char* text;
    };
    const Case cases[] = {
        {"certain", 0.0, "1.00"},
        {"impossible", -std::numeric_limits<double>::infinity(), "0"},
        {"a half", std::log(0.5), "0.500"},
        {"small", std::log(0.03800808102828429), "0.0380"},
        {"smaller", std::log(3.3073059771147152e-15), "3.31e-15"},
        {"a permutation p", std::log(1.0 / 1001), "0.000999"},
        {"below the doubles", -1278.753600952829 * ln10, "1.76e-1279"},
        {"rounding up to the next power", (-400 + std::log10(9.996)) * ln10, "1.00e-399"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nuvrek::chance::probabilityText(c.logProbability), c.text);
    }
}
