// Tests of how a probability is written: three significant figures, below the doubles' range too.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/chance/ProbabilityText.h"

namespace {

// ln 10 turns a base-10 logarithm into the natural logarithm that probabilityText takes. This lets
// the cases state probabilities far below the smallest double.
constexpr double ln10 = 2.302585092994046;

}  // namespace

TEST(ProbabilityText, HasThreeSignificantFigures)
{
    struct Case {
        const char* name;
        double logProbability;
        const char* text;
    };
    // 10 to the power −1278.7536 is 1.764 × 10 to the power −1279, so it is written 1.76e-1279,
    // from the logarithm alone. Likewise 9.996 × 10 to the power −400 rounds at three figures to
    // 10.0e-400, and so becomes 1.00e-399.
    const Case cases[] = {
        {"certain", 0.0, "1.00"},
        {"impossible", -std::numeric_limits<double>::infinity(), "0"},
        {"a half", std::log(0.5), "0.500"},
        {"small", std::log(0.03800808102828429), "0.0380"},
        {"smaller", std::log(3.3073059771147152e-15), "3.31e-15"},
        {"a permutation p", std::log(1.0 / 1001), "0.000999"},
        {"below the doubles", -1278.753600952829 * ln10, "1.76e-1279"},
        {"rounding up to the next power", (-400 + std::log10(9.996)) * ln10, "1.00e-399"},
        // An exponent past any integer's range is still written out whole.
        {"below every integer exponent", -1e300,
         "1.00e-434294481903251811437894006973094490973661063588424472738519120007781536436056416705166276703860515368"
         "593875695959686618830322811639513758260618986153464993988600852673692662044346873704310218370078482472338"
         "581523758835037290072713334571960143464094043188137284206430493687739598200825586153806626816"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nuvrek::chance::probabilityText(c.logProbability), c.text);
    }
}
