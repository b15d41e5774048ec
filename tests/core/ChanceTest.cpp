// Tests of the chance of a count of multiples: the binomial tail, its text, the draws and their lines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/study/Chance.h"

namespace {

// The natural logarithm of 10: dividing a natural-log result by it gives its log10, and
// multiplying a log10 by it goes back, so tails far below the smallest double can be written and
// compared as log10 values.
constexpr double ln10 = 2.302585092994046;

}  // namespace

// The tails were worked out apart from this code: exactly with fractions
// where the numbers allow, else by summing every term's lgamma form in
// python3's math module with fsum.
TEST(Chance, BinomialTailMatchesKnownValues)
{
    // Each case asks for the log of the chance of at least k multiples of divisor among trials
    // rows. The answer is given as a log10, since cases such as -57216 have no double to hold the
    // probability itself.
    struct Case {
        const char* name;
        std::int64_t k;
        std::int64_t trials;
        std::int64_t divisor;
        double log10Tail;
    };
    const Case cases[] = {
        {"the worked example", 10, 100, 19, std::log10(0.03800808102828429)},
        {"below the mode", 5, 100, 19, std::log10(0.6100793831335227)},
        {"one of a hundred", 1, 100, 19, std::log10(0.9955136782711311)},
        {"far above the mean", 30, 100, 19, std::log10(3.3073059771147152e-15)},
        {"every row", 100, 100, 19, std::log10(1.3324162010917425e-128)},
        {"a thousand rows", 60, 1000, 19, std::log10(0.16492634599985412)},
        {"a thousand rows, low", 40, 1000, 19, std::log10(0.9725317855123655)},
        {"a million rows, just above the mean", 53000, 1000000, 19, -1.3025375603005653},
        {"a million rows, just below the mean", 52000, 1000000, 19, -0.0009950628250658896},
        {"a million rows, beyond the doubles", 60000, 1000000, 19, -228.59139161508207},
        {"far beyond the doubles", 200000, 1000000, 19, -57216.47760302379},
        {"halves", 51000, 100000, 2, -9.887945581220242},
        {"every row of a thousand", 1000, 1000, 19, -1278.753600952829},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double log10Tail = nuvrek::logBinomialTailAtLeast(c.k, c.trials, c.divisor) / ln10;
        // The tolerance grows with the answer's size but is never below 1e-9: for -57216.48 it is
        // about 5.7e-5, for -1.30 about 1.3e-9.
        EXPECT_NEAR(log10Tail, c.log10Tail, 1e-9 * std::max(1.0, std::abs(c.log10Tail)));
    }
}

TEST(Chance, BinomialTailAtTheEdges)
{
    struct Case {
        const char* name;
        std::int64_t k;
        std::int64_t trials;
        std::int64_t divisor;
        double tail;
    };
    const Case cases[] = {
        {"none asked", 0, 100, 19, 1.0},
        {"no rows", 0, 0, 19, 1.0},
        {"every row divides by one", 7, 7, 1, 1.0},
        {"more than the rows", 8, 7, 3, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Equality is exact, so a certain tail must come back as a log of exactly 0, and an
        // impossible one as a log whose exp is exactly 0, such as negative infinity.
        EXPECT_EQ(std::exp(nuvrek::logBinomialTailAtLeast(c.k, c.trials, c.divisor)), c.tail);
    }
}

TEST(Chance, ProbabilityHasThreeSignificantFigures)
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
        {"below the doubles", -1278.753600952829 * ln10, "1.76e-1279"},
        {"rounding up to the next power", (-400 + std::log10(9.996)) * ln10, "1.00e-399"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // probabilityText takes a natural log. -1278.7536 in log10 is 10 to the 0.2464 times 10 to
        // the -1279, about 1.764e-1279, printed as 1.76e-1279. 9.996e-400 rounds its mantissa up
        // to 10.0, so the power moves to -399.
        EXPECT_EQ(nuvrek::probabilityText(c.logProbability), c.text);
    }
}

TEST(Chance, DrawsFollowTheWholeTable)
{
    struct Case {
        const char* name;
        std::int64_t k;
        std::int64_t drawSize;
        std::int64_t tableMultiples;
        std::int64_t tableRows;
        double low;
        double high;
    };
    // Around the exact binomial tail of the table's own share of multiples:
    // 1,000 draws put a share within a few hundredths of it.
    const Case cases[] = {
        {"a third of the table, tail 0.5 or so", 34, 100, 1, 3, 0.40, 0.60},
        {"a tenth of the table, far above", 30, 100, 1, 10, 0.0, 0.0},
        {"a tenth of the table, below the mean", 5, 100, 1, 10, 0.95, 1.0},
        {"no multiple in the table", 1, 100, 0, 50, 0.0, 0.0},
        {"every row a multiple", 100, 100, 50, 50, 1.0, 1.0},
        {"none asked", 0, 100, 0, 50, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double share = nuvrek::drawShareAtLeast(c.k, c.drawSize, c.tableMultiples, c.tableRows);
        EXPECT_GE(share, c.low);
        EXPECT_LE(share, c.high);
        // A second call with the same arguments must give the same share, so the draws repeat from
        // call to call.
        EXPECT_EQ(share, nuvrek::drawShareAtLeast(c.k, c.drawSize, c.tableMultiples, c.tableRows)) << "seeded";
    }
}

TEST(Chance, LinesSayBothBaselines)
{
    const nuvrek::ChanceCounts counts{
        .rows = 100, .multiples = 10, .divisor = 19, .tableRows = 400, .tableMultiples = 21};
    // 10 of 100 rows with divisor 19 is the worked example among the tail cases, which gives the
    // 0.0380 printed; 100/19 is 5.263..., printed to two places.
    EXPECT_EQ(nuvrek::chanceLine(counts),
              "10 of 100 rows are multiples of 19; expected by chance 100/19 = 5.26; P(at least 10) = 0.0380");
    // The table's own share, 21/400, gives a tail of 0.0375 exactly.
    EXPECT_EQ(nuvrek::drawsLine(counts),
              "1000 draws of 100 rows from all 400 rows: share with at least 10 multiples = 0.042");
}
