// Tests of the p-values adjusted for many tests: Holm's and Benjamini and Hochberg's, in logs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/chance/Adjusted.h"

namespace {

using nuvrek::chance::logBenjaminiHochbergAdjusted;
using nuvrek::chance::logHolmAdjusted;

std::vector<double> logs(const std::vector<double>& p)
{
    std::vector<double> logP;
    for (const double x : p)
        logP.push_back(std::log(x));
    return logP;
}

void expectAdjusted(const std::vector<double>& logAdjusted, const std::vector<double>& expected)
{
    ASSERT_EQ(logAdjusted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(std::exp(logAdjusted[i]), expected[i], 1e-12 * expected[i]);
        EXPECT_LE(logAdjusted[i], 0.0);
    }
}

}  // namespace

// Benjamini and Hochberg's own example of 15 tests, given out of order: the
// adjusted values were worked out with exact fractions apart from this code.
// At a false discovery rate of 0.05 the first four are rejected, as in their
// paper.
TEST(Adjusted, TheFifteenTestsOfTheClassicExample)
{
    const std::vector<double> sorted = {0.0001, 0.0004, 0.0019, 0.0095, 0.0201, 0.0278, 0.0298, 0.0344,
                                        0.0459, 0.3240, 0.4262, 0.5719, 0.6528, 0.7590, 1.000};
    const std::vector<double> holm = {0.0015, 0.0056, 0.0247, 0.114, 0.2211, 0.278, 0.278, 0.278,
                                      0.3213, 1.0,    1.0,    1.0,   1.0,    1.0,   1.0};
    const std::vector<double> bh = {
        0.0015, 0.003,  0.0095, 0.035625,           0.0603,   0.06385714285714286, 0.06385714285714286,
        0.0645, 0.0765, 0.486,  0.5811818181818181, 0.714875, 0.7532307692307693,  0.8132142857142857,
        1.0};
    // The family's order: a fixed shuffle of the sorted one.
    const std::size_t order[] = {7, 2, 14, 0, 9, 4, 12, 1, 11, 6, 3, 13, 5, 10, 8};
    std::vector<double> family;
    std::vector<double> holmInOrder;
    std::vector<double> bhInOrder;
    for (const std::size_t i : order) {
        family.push_back(sorted[i]);
        holmInOrder.push_back(holm[i]);
        bhInOrder.push_back(bh[i]);
    }
    expectAdjusted(logHolmAdjusted(logs(family)), holmInOrder);
    expectAdjusted(logBenjaminiHochbergAdjusted(logs(family)), bhInOrder);
}

TEST(Adjusted, FourTestsByHand)
{
    // Holm: 0.005 * 4, 0.01 * 3, 0.03 * 2, then 0.04 * 1 raised to 0.06.
    // BH: 0.005 * 4, 0.01 * 2, 0.03 * 4/3, 0.04 * 1, the first two at 0.02.
    const std::vector<double> p = {0.01, 0.04, 0.03, 0.005};
    expectAdjusted(logHolmAdjusted(logs(p)), {0.03, 0.06, 0.06, 0.02});
    expectAdjusted(logBenjaminiHochbergAdjusted(logs(p)), {0.02, 0.04, 0.04, 0.02});
}

// Tied p-values get one adjusted value whatever their places.
TEST(Adjusted, TiesShareTheirAdjustedValue)
{
    const std::vector<double> p = {0.02, 0.5, 0.02, 0.02};
    expectAdjusted(logHolmAdjusted(logs(p)), {0.08, 0.5, 0.08, 0.08});
    expectAdjusted(logBenjaminiHochbergAdjusted(logs(p)), {0.02 * 4 / 3, 0.5, 0.02 * 4 / 3, 0.02 * 4 / 3});
    const std::vector<double> all(5, std::log(0.3));
    for (const double x : logHolmAdjusted(all))
        EXPECT_DOUBLE_EQ(x, 0.0);
    for (const double x : logBenjaminiHochbergAdjusted(all))
        EXPECT_DOUBLE_EQ(x, std::log(0.3));
}

// p-values far below the smallest double, and 0, stay numbers; large ones
// stop at 1.
TEST(Adjusted, LogsBeyondTheDoublesAndTheEdges)
{
    constexpr double zero = -std::numeric_limits<double>::infinity();
    const std::vector<double> logP = {-1000.0, -5.0, -2000.0, zero, std::log(0.9)};
    const std::vector<double> holm = logHolmAdjusted(logP);
    // Sorted: 0 (x5), e^-2000 (x4), e^-1000 (x3), e^-5 (x2), 0.9 (x1).
    EXPECT_EQ(holm[3], zero);
    EXPECT_DOUBLE_EQ(holm[2], -2000.0 + std::log(4.0));
    EXPECT_DOUBLE_EQ(holm[0], -1000.0 + std::log(3.0));
    EXPECT_DOUBLE_EQ(holm[1], -5.0 + std::log(2.0));
    EXPECT_DOUBLE_EQ(holm[4], std::log(0.9));
    const std::vector<double> bh = logBenjaminiHochbergAdjusted(logP);
    // m / i: 5, 5/2, 5/3, 5/4, 1.
    EXPECT_EQ(bh[3], zero);
    EXPECT_DOUBLE_EQ(bh[2], -2000.0 + std::log(2.5));
    EXPECT_DOUBLE_EQ(bh[0], -1000.0 + std::log(5.0 / 3));
    EXPECT_DOUBLE_EQ(bh[1], -5.0 + std::log(1.25));
    EXPECT_DOUBLE_EQ(bh[4], std::log(0.9));

    const std::vector<double> large = {std::log(0.6), std::log(0.7), 0.0};
    for (const double x : logHolmAdjusted(large))
        EXPECT_DOUBLE_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(logBenjaminiHochbergAdjusted(large)[0], 0.0);

    EXPECT_TRUE(logHolmAdjusted({}).empty());
    EXPECT_TRUE(logBenjaminiHochbergAdjusted({}).empty());
    const std::vector<double> one = {std::log(0.04)};
    EXPECT_DOUBLE_EQ(logHolmAdjusted(one)[0], std::log(0.04));
    EXPECT_DOUBLE_EQ(logBenjaminiHochbergAdjusted(one)[0], std::log(0.04));
    const std::vector<double> notANumber = {-1.0, std::nan("")};
    EXPECT_THROW((void)logHolmAdjusted(notANumber), std::invalid_argument);
}
