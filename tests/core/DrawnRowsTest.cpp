// Tests of the hypergeometric tail of the multiples among drawn rows: against exact counts and Boost.Math.
#include <gtest/gtest.h>

#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/chance/DrawnRows.h"

namespace {

using boost::multiprecision::cpp_int;
using nuvrek::chance::logDrawnAtLeast;

constexpr double minusInfinity = -std::numeric_limits<double>::infinity();

cpp_int choose(std::int64_t n, std::int64_t k)
{
    if (k < 0 || k > n)
        return 0;
    cpp_int c = 1;
    for (std::int64_t i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// The natural log of a positive whole number of any size.
double logOf(const cpp_int& n)
{
    const auto bits = static_cast<std::int64_t>(boost::multiprecision::msb(n));
    const std::int64_t shift = std::max<std::int64_t>(0, bits - 60);
    const auto top = static_cast<double>(static_cast<std::uint64_t>(n >> static_cast<unsigned>(shift)));
    return std::log(top) + static_cast<double>(shift) * std::log(2.0);
}

// log P(at least k) for k from 0 to the most multiples + 1: the ways to
// draw k or more multiples over the ways to draw, counted exactly.
std::vector<double> exactLogTails(std::int64_t drawn, std::int64_t multiples, std::int64_t rows)
{
    const std::int64_t most = std::min(drawn, multiples);
    std::vector<cpp_int> ways(static_cast<std::size_t>(most) + 2, 0);
    cpp_int multiplesWays = 1;  // C(multiples, x)
    for (std::int64_t x = 0; x <= most; ++x) {
        ways[static_cast<std::size_t>(x)] = multiplesWays * choose(rows - multiples, drawn - x);
        multiplesWays = multiplesWays * (multiples - x) / (x + 1);
    }
    const double logAll = logOf(choose(rows, drawn));
    std::vector<double> logTails(ways.size(), minusInfinity);
    cpp_int tail = 0;
    for (std::size_t x = ways.size(); x-- > 0;) {
        tail += ways[x];
        if (tail > 0)
            logTails[x] = logOf(tail) - logAll;
    }
    return logTails;
}

// log P(at least k) by adding every term's lgamma form in logs.
double termByTermLogTail(std::int64_t k, std::int64_t drawn, std::int64_t multiples, std::int64_t rows)
{
    const auto logChoose = [](std::int64_t n, std::int64_t r) {
        return std::lgamma(static_cast<long double>(n) + 1) - std::lgamma(static_cast<long double>(r) + 1)
               - std::lgamma(static_cast<long double>(n - r) + 1);
    };
    std::vector<long double> logs;
    for (std::int64_t x = k; x <= std::min(drawn, multiples); ++x)
        logs.push_back(logChoose(multiples, x) + logChoose(rows - multiples, drawn - x) - logChoose(rows, drawn));
    const long double largest = *std::max_element(logs.begin(), logs.end());
    long double sum = 0;
    for (const long double l : logs)
        sum += std::exp(l - largest);
    return static_cast<double>(largest + std::log(sum));
}

struct Table {
    std::int64_t drawn;
    std::int64_t multiples;
    std::int64_t rows;
};

}  // namespace

// Every k of small tables, the deep tails far below the doubles among them,
// against the exact counts.
TEST(DrawnRows, TailsMatchTheExactCounts)
{
    const std::vector<Table> tables = {
        {10, 3, 20}, {50, 50, 100}, {1000, 1000, 2000}, {30, 200, 600}, {400, 20, 500}, {7, 0, 9}, {9, 4, 9}, {0, 5, 9},
    };
    for (const Table& t : tables) {
        const std::vector<double> logTails = exactLogTails(t.drawn, t.multiples, t.rows);
        for (std::int64_t k = -1; k <= std::min(t.drawn, t.multiples) + 1; ++k) {
            SCOPED_TRACE("drawn " + std::to_string(t.drawn) + " of " + std::to_string(t.rows) + " with "
                         + std::to_string(t.multiples) + " multiples, k = " + std::to_string(k));
            const double want = logTails[static_cast<std::size_t>(std::max<std::int64_t>(k, 0))];
            const double got = logDrawnAtLeast(k, t.drawn, t.multiples, t.rows);
            if (std::isinf(want))
                EXPECT_EQ(got, minusInfinity);
            else
                EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, -want));
        }
    }
}

// Tables of the program's sizes against Boost.Math where the tail is a
// double, and against the terms summed one by one beyond the doubles.
TEST(DrawnRows, LargeTablesMatchBoostAndTheTerms)
{
    struct Case {
        Table table;
        std::vector<std::int64_t> ks;
    };
    const std::vector<Case> cases = {
        {{3000, 330, 6236}, {1, 100, 159, 160, 200, 250}},
        {{14'892, 800, 62'000}, {150, 192, 193, 260, 400}},
        {{500'000, 52'631, 1'000'000}, {26'000, 26'316, 26'500, 27'500}},
    };
    for (const Case& c : cases) {
        const Table& t = c.table;
        const boost::math::hypergeometric_distribution<double> draws(
            static_cast<unsigned>(t.multiples), static_cast<unsigned>(t.drawn), static_cast<unsigned>(t.rows));
        for (const std::int64_t k : c.ks) {
            SCOPED_TRACE("drawn " + std::to_string(t.drawn) + ", k = " + std::to_string(k));
            const double want = boost::math::cdf(boost::math::complement(draws, static_cast<unsigned>(k - 1)));
            ASSERT_GT(want, 1e-300);
            EXPECT_NEAR(logDrawnAtLeast(k, t.drawn, t.multiples, t.rows), std::log(want),
                        1e-8 * std::max(1.0, -std::log(want)));
        }
    }
    const std::vector<std::pair<Table, std::int64_t>> deep = {{{3000, 3000, 6236}, 2500},
                                                              {{600, 330, 6236}, 330},
                                                              {{500'000, 52'631, 1'000'000}, 40'000},
                                                              {{14'892, 800, 62'000}, 700}};
    for (const auto& [t, k] : deep) {
        SCOPED_TRACE("deep, k = " + std::to_string(k));
        const double want = termByTermLogTail(k, t.drawn, t.multiples, t.rows);
        ASSERT_LT(want, std::log(1e-308));
        EXPECT_NEAR(logDrawnAtLeast(k, t.drawn, t.multiples, t.rows), want, 1e-9 * -want);
    }
}

TEST(DrawnRows, TheEdgesOfTheTable)
{
    // Every row drawn: exactly the table's multiples.
    EXPECT_EQ(logDrawnAtLeast(40, 100, 40, 100), 0.0);
    EXPECT_EQ(logDrawnAtLeast(41, 100, 40, 100), minusInfinity);
    // No multiple, or every row one.
    EXPECT_EQ(logDrawnAtLeast(1, 10, 0, 100), minusInfinity);
    EXPECT_EQ(logDrawnAtLeast(10, 10, 100, 100), 0.0);
    EXPECT_EQ(logDrawnAtLeast(11, 10, 100, 100), minusInfinity);
    // Drawing 80 of 100 with 30 multiples takes at least 10 of them.
    EXPECT_EQ(logDrawnAtLeast(10, 80, 30, 100), 0.0);
    EXPECT_LT(logDrawnAtLeast(11, 80, 30, 100), 0.0);
    EXPECT_EQ(logDrawnAtLeast(0, 0, 0, 0), 0.0);
    EXPECT_EQ(logDrawnAtLeast(-3, 5, 2, 9), 0.0);
    EXPECT_THROW((void)logDrawnAtLeast(1, 10, 5, 9), std::invalid_argument);
    EXPECT_THROW((void)logDrawnAtLeast(1, 5, 10, 9), std::invalid_argument);
    EXPECT_THROW((void)logDrawnAtLeast(1, -1, 5, 9), std::invalid_argument);
    // A table of int64's largest size: its edges need no sum past it (the
    // sanitizer build sees such an overflow).
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(logDrawnAtLeast(most, most, most, most), 0.0);
    EXPECT_EQ(logDrawnAtLeast(1, most, 0, most), minusInfinity);
    EXPECT_EQ(logDrawnAtLeast(most - 2, most - 1, most - 1, most), 0.0);
    EXPECT_EQ(logDrawnAtLeast(most, most - 1, most - 1, most), minusInfinity);
}

// Rows drawn at random from a table: the share of draws with at least k
// multiples is the tail.
TEST(DrawnRows, RowsDrawnAtRandomFollowTheTail)
{
    const Table t{300, 40, 1000};
    std::vector<int> table(static_cast<std::size_t>(t.rows), 0);
    std::fill_n(table.begin(), t.multiples, 1);
    std::mt19937_64 generator(7);
    const int draws = 20'000;
    std::vector<int> atLeast(static_cast<std::size_t>(t.multiples) + 1, 0);
    for (int draw = 0; draw < draws; ++draw) {
        // The first `drawn` rows of a partial shuffle.
        int count = 0;
        for (std::int64_t i = 0; i < t.drawn; ++i) {
            std::uniform_int_distribution<std::int64_t> pick(i, t.rows - 1);
            std::swap(table[static_cast<std::size_t>(i)], table[static_cast<std::size_t>(pick(generator))]);
            count += table[static_cast<std::size_t>(i)];
        }
        for (int k = 0; k <= count; ++k)
            ++atLeast[static_cast<std::size_t>(k)];
    }
    for (const int k : {5, 10, 12, 15, 20}) {
        const double p = std::exp(logDrawnAtLeast(k, t.drawn, t.multiples, t.rows));
        EXPECT_NEAR(atLeast[static_cast<std::size_t>(k)] / double{draws}, p, 5 * std::sqrt(p * (1 - p) / draws))
            << "k = " << k;
    }
}
