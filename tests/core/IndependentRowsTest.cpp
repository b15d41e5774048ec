// Tests of the tail of the count of multiples among independent rows: against a row-by-row count and Boost.Math.
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/chance/IndependentRows.h"

namespace {

using nuvrek::chance::expectedMultiples;
using nuvrek::chance::logChanceAtLeast;
using nuvrek::chance::RowGroup;

constexpr double minusInfinity = -std::numeric_limits<double>::infinity();

// log P(at least k) for every k from 0 to the rows + 1, adding the rows one
// at a time to the chances of each count: long double, non-negative terms,
// so exact far below 1e-300 (to 1e-4900).
std::vector<long double> rowByRowLogTails(const std::vector<RowGroup>& groups)
{
    std::vector<long double> count{1.0L};
    for (const RowGroup& group : groups)
        for (std::int64_t row = 0; row < group.rows; ++row) {
            const long double p = group.chance;
            count.push_back(0);
            for (std::size_t s = count.size() - 1; s > 0; --s)
                count[s] = count[s] * (1 - p) + count[s - 1] * p;
            count[0] *= 1 - p;
        }
    std::vector<long double> logTails(count.size() + 1);
    long double tail = 0;
    logTails.back() = -std::numeric_limits<long double>::infinity();
    for (std::size_t s = count.size(); s-- > 0;) {
        tail += count[s];
        logTails[s] = std::log(tail);
    }
    return logTails;
}

struct Case {
    std::string name;
    std::vector<RowGroup> groups;
};

}  // namespace

// Every k of each case, the upper tail from certain to far below the
// doubles, within a relative 1e-8 (the promise is 1e-6).
TEST(IndependentRows, TailsMatchARowByRowCount)
{
    const std::vector<Case> cases = {
        {"mixed chances", {{0.3, 5}, {0.01, 40}, {0.5, 20}, {0.9, 10}, {1e-4, 100}}},
        {"verse-like chances near 1/19",
         {{0.0526, 120}, {0.0531, 60}, {0.049, 40}, {0.061, 30}, {0.0525, 20}, {0.0526, 10}, {0.04, 5}, {0.07, 1}}},
        {"impossible and certain rows among the others", {{0.0, 50}, {0.2, 30}, {1.0, 7}, {0.7, 3}, {0.0, 0}}},
        {"one row", {{0.25, 1}}},
        {"tiny chances", {{1e-200, 3}, {1e-9, 200}, {0.5, 2}}},
        {"chances near 1", {{1 - 1e-12, 40}, {0.999, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<long double> want = rowByRowLogTails(c.groups);
        for (std::size_t k = 0; k < want.size(); ++k) {
            SCOPED_TRACE("k = " + std::to_string(k));
            const double got = logChanceAtLeast(c.groups, static_cast<std::int64_t>(k));
            if (std::isinf(want[k])) {
                EXPECT_EQ(got, minusInfinity);
                continue;
            }
            EXPECT_NEAR(got, static_cast<double>(want[k]), 1e-8 * static_cast<double>(std::max(1.0L, -want[k])));
        }
    }
}

// Many more rows than the row-by-row count can take: a binomial count, the
// same rows in one group or spread over many, against Boost.Math wherever
// its tail is a double.
TEST(IndependentRows, ABinomialCountMatchesBoost)
{
    struct Binomial {
        std::int64_t rows;
        double chance;
        std::vector<std::int64_t> ks;
    };
    const std::vector<Binomial> binomials = {
        {1000, 0.05, {1, 30, 50, 51, 80, 150, 300}},
        {62'000, 1.0 / 19, {1, 3000, 3263, 3264, 3400, 4000, 5500}},
        {6236, 0.5, {2000, 3118, 3119, 3500, 4000}},
    };
    for (const Binomial& b : binomials) {
        const boost::math::binomial_distribution<double> binomial(static_cast<double>(b.rows), b.chance);
        // The rows in one group, then dealt into 200 groups of the same chance.
        std::vector<RowGroup> spread(200, RowGroup{b.chance, b.rows / 200});
        spread.back().rows += b.rows % 200;
        for (const std::int64_t k : b.ks) {
            SCOPED_TRACE(std::to_string(b.rows) + " rows, k = " + std::to_string(k));
            const double want = boost::math::cdf(boost::math::complement(binomial, static_cast<double>(k - 1)));
            ASSERT_GT(want, 1e-300);
            const std::vector<RowGroup> one{{b.chance, b.rows}};
            EXPECT_NEAR(logChanceAtLeast(one, k), std::log(want), 1e-8 * std::max(1.0, -std::log(want)));
            EXPECT_NEAR(logChanceAtLeast(spread, k), std::log(want), 1e-8 * std::max(1.0, -std::log(want)));
        }
    }
}

TEST(IndependentRows, TheEdgesOfTheCount)
{
    const std::vector<RowGroup> groups{{0.0, 10}, {0.5, 2}, {0.25, 1}, {1.0, 3}};
    EXPECT_EQ(logChanceAtLeast(groups, -5), 0.0);
    EXPECT_EQ(logChanceAtLeast(groups, 0), 0.0);
    // The three certain rows are multiples whatever happens.
    EXPECT_EQ(logChanceAtLeast(groups, 3), 0.0);
    EXPECT_DOUBLE_EQ(logChanceAtLeast(groups, 6), std::log(0.5 * 0.5 * 0.25));
    EXPECT_EQ(logChanceAtLeast(groups, 7), minusInfinity);
    EXPECT_EQ(logChanceAtLeast(std::vector<RowGroup>{}, 1), minusInfinity);
    EXPECT_EQ(logChanceAtLeast(std::vector<RowGroup>{{0.0, 100}}, 1), minusInfinity);
    // Every row of a long count, far below the doubles.
    const std::vector<RowGroup> long_{{0.01, 50'000}};
    EXPECT_NEAR(logChanceAtLeast(long_, 50'000), 50'000 * std::log(0.01), 1e-9 * 50'000 * 4.6);
    EXPECT_DOUBLE_EQ(expectedMultiples(groups), 0.5 * 2 + 0.25 + 3);
    EXPECT_THROW((void)logChanceAtLeast(std::vector<RowGroup>{{1.5, 1}}, 1), std::invalid_argument);
    EXPECT_THROW((void)logChanceAtLeast(std::vector<RowGroup>{{0.5, -1}}, 1), std::invalid_argument);
    // Certain rows past int64 in all are as many as any k asks.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const std::vector<RowGroup> endless{{1.0, most}, {1.0, most}, {0.0, most}};
    EXPECT_EQ(logChanceAtLeast(endless, most), 0.0);
}

// Counts drawn under the rows' own chances: the share of draws with at
// least k multiples is the tail, and a test at level 5% that rejects when
// the tail is at most 5% rejects no more than 5% of the draws.
TEST(IndependentRows, CountsDrawnAtRandomFollowTheTail)
{
    const std::vector<RowGroup> groups{{0.0526, 300}, {0.06, 120}, {0.03, 80}, {0.2, 10}};
    std::mt19937_64 generator(19);
    const int draws = 20'000;
    std::vector<int> atLeast(600, 0);
    int rejected = 0;
    for (int draw = 0; draw < draws; ++draw) {
        std::int64_t count = 0;
        for (const RowGroup& group : groups)
            count += std::binomial_distribution<std::int64_t>(group.rows, group.chance)(generator);
        for (std::int64_t k = 0; k <= count; ++k)
            ++atLeast[static_cast<std::size_t>(k)];
        rejected += std::exp(logChanceAtLeast(groups, count)) <= 0.05 ? 1 : 0;
    }
    for (const std::int64_t k : {20, 30, 35, 40, 50}) {
        const double p = std::exp(logChanceAtLeast(groups, k));
        EXPECT_NEAR(atLeast[static_cast<std::size_t>(k)] / double{draws}, p, 5 * std::sqrt(p * (1 - p) / draws))
            << "k = " << k;
    }
    EXPECT_LE(rejected / double{draws}, 0.05 + 5 * std::sqrt(0.05 * 0.95 / draws));
    EXPECT_GE(rejected / double{draws}, 0.02);
}
