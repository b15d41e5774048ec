// Tests of the chance that a row of random letters is a multiple: against a plain count of the residues.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "TextLikeLetters.h"
#include "core/chance/LettersAtRandom.h"

namespace {

using chancetest::textLetters;
using nuvrek::chance::multipleChances;
using nuvrek::chance::ValueCount;

// P(a sum of n letters is a multiple of D) for each n, by carrying the
// chance of every residue from one letter to the next, each letter entry
// on its own: long double, non-negative terms only, so it is exact to far
// below the 1e-6 the chances promise, and exactly 0 where no row reaches D.
std::vector<long double> countedChances(const std::vector<ValueCount>& letters, std::int64_t divisor,
                                        const std::vector<std::int64_t>& lengths)
{
    long double total = 0;
    for (const ValueCount& letter : letters)
        total += static_cast<long double>(letter.count);
    const auto size = static_cast<std::size_t>(divisor);
    std::vector<long double> residue(size, 0.0L);
    residue[0] = 1;
    std::vector<long double> chances;
    std::int64_t n = 0;
    for (const std::int64_t length : lengths) {
        for (; n < length; ++n) {
            std::vector<long double> next(size, 0.0L);
            for (std::size_t r = 0; r < size; ++r)
                for (const ValueCount& letter : letters)
                    if (letter.count > 0)
                        next[(r + static_cast<std::size_t>(letter.value % divisor)) % size] +=
                            residue[r] * static_cast<long double>(letter.count) / total;
            residue = next;
        }
        chances.push_back(residue[0]);
    }
    return chances;
}

struct Case {
    std::string name;
    std::vector<ValueCount> letters;
    std::int64_t divisor;
    std::vector<std::int64_t> lengths;
};

// Each chance within a relative 1e-6 of the counted one; exactly 0 exactly
// where no row reaches the divisor; a reachable chance below the doubles
// is the smallest positive double.
void expectCounted(const Case& c, const std::vector<double>& got)
{
    const std::vector<long double> want = countedChances(c.letters, c.divisor, c.lengths);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("length " + std::to_string(c.lengths[i]));
        if (want[i] == 0)
            EXPECT_EQ(got[i], 0.0);
        else if (want[i] < std::numeric_limits<double>::denorm_min())
            EXPECT_EQ(got[i], std::numeric_limits<double>::denorm_min());
        else if (want[i] < std::numeric_limits<double>::min())
            EXPECT_NEAR(got[i], static_cast<double>(want[i]), std::numeric_limits<double>::denorm_min());
        else
            EXPECT_NEAR(got[i] / static_cast<double>(want[i]), 1.0, 1e-6) << got[i] << " " << want[i];
    }
}

}  // namespace

TEST(LettersAtRandom, ChancesMatchACountOfTheResidues)
{
    const std::vector<Case> cases = {
        {"the text's letters by 19", textLetters, 19, {0, 1, 2, 3, 5, 10, 50, 200, 1250}},
        {"the text's letters by 1000", textLetters, 1000, {1, 2, 3, 7, 40, 300, 1250}},
        {"the text's letters by 2", textLetters, 2, {1, 2, 3, 4, 100}},
        {"the text's letters by 8 (a power of two under the values)", textLetters, 8, {1, 2, 3, 9, 64}},
        {"no letter is a multiple of 11", {{1, 3}, {2, 5}, {5, 1}}, 11, {1, 2, 3, 4, 5, 6, 30}},
        {"odd values by 2: only even lengths", {{1, 3}, {3, 4}, {9, 1}}, 2, {1, 2, 3, 4, 101, 1000}},
        {"values on a coset: 3 and 9 by 12", {{3, 1}, {9, 2}}, 12, {1, 2, 3, 4, 5, 6, 7, 8, 99, 100}},
        {"one value, steps of the subgroup", {{4, 7}}, 10, {1, 2, 3, 4, 5, 10, 15}},
        {"a letter of count 0 is no letter", {{1, 5}, {0, 0}, {2, 1}}, 3, {1, 2, 3}},
        {"values at and above the divisor", {{1000, 2}, {1001, 1}, {2003, 5}, {7, 1}}, 7, {1, 2, 3, 20}},
        {"every value a multiple above the divisor", {{0, 1}, {5000, 3}}, 1000, {1, 2, 7}},
        {"sums below the divisor: only zeros", {{0, 5}, {3, 10}, {7, 5}}, 1000, {0, 1, 10, 100}},
        {"sums below the divisor, no zeros", {{3, 10}, {7, 5}}, 1000, {1, 10, 100, 142, 143}},
        // Nearly every letter is 1: a row is a multiple only when as many
        // letters are 999 as are 1, a chance of 3e-29 at five letters,
        // 1e-190 at forty, below the doubles at three hundred. The Fourier
        // sum's rounding is 1e-15.
        {"a rare real chance", {{1, 1'000'000'000'000}, {999, 100}, {0, 100}}, 1000, {2, 5, 6, 40, 41, 300}},
        {"the text's letters, a long row by 19", textLetters, 19, {100'000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = multipleChances(c.letters, c.divisor, c.lengths);
        ASSERT_TRUE(got.has_value());
        expectCounted(c, *got);
    }
}

// A row long enough that its residues are spread evenly over all of them.
TEST(LettersAtRandom, ALongRowIsEvenlySpread)
{
    const std::vector<std::int64_t> lengths{100'000};
    const auto got = multipleChances(textLetters, 1000, lengths);
    ASSERT_TRUE(got.has_value());
    EXPECT_NEAR((*got)[0], 1e-3, 1e-12);
    // Even values only by 1000: the even residues, 1 in 500.
    const std::vector<ValueCount> even = {{2, 3}, {30, 1}, {400, 7}};
    const auto evenChance = multipleChances(even, 1000, lengths);
    ASSERT_TRUE(evenChance.has_value());
    EXPECT_NEAR((*evenChance)[0], 2e-3, 1e-12);
}

// Beyond the exact count's budget a chance far below the Fourier sum's
// rounding is only known to be that small: it stays above 0, as every
// reachable chance does, and below the rounding.
TEST(LettersAtRandom, BeyondTheExactCountATinyChanceIsOnlyKnownToBeTiny)
{
    std::vector<ValueCount> letters = textLetters;
    for (ValueCount& letter : letters)
        letter.count = letter.value == 1 ? 1'000'000'000'000'000 : 1;
    // A sum of 20,250 ones is 250 by 1000; a multiple needs many rare
    // letters, a chance far below 1e-300.
    const std::vector<std::int64_t> lengths{20'250};
    const auto chances = multipleChances(letters, 1000, lengths);
    ASSERT_TRUE(chances.has_value());
    EXPECT_GT((*chances)[0], 0.0);
    EXPECT_LT((*chances)[0], 1e-9);
}

TEST(LettersAtRandom, EveryRowIsAMultipleOfOne)
{
    const std::vector<std::int64_t> lengths{0, 1, 2, 1000};
    EXPECT_EQ(multipleChances(textLetters, 1, lengths), std::vector<double>(4, 1.0));
}

// Above the largest divisor worked out by residues, a chance is known only
// when no row's sum reaches the divisor: then only rows of zeros count.
TEST(LettersAtRandom, ADivisorAboveTheResiduesNeedsRowsBelowIt)
{
    const std::int64_t divisor = nuvrek::chance::largestResidueDivisor * 2;
    const std::vector<ValueCount> withZeros = {{0, 1}, {1000, 3}};
    const std::vector<std::int64_t> below{0, 1, 3, 2097};
    const auto chances = multipleChances(withZeros, divisor, below);
    ASSERT_TRUE(chances.has_value());
    EXPECT_EQ((*chances)[0], 1.0);
    EXPECT_DOUBLE_EQ((*chances)[1], 0.25);
    EXPECT_DOUBLE_EQ((*chances)[2], 0.25 * 0.25 * 0.25);
    EXPECT_EQ((*chances)[3], std::numeric_limits<double>::denorm_min());
    const std::vector<ValueCount> noZeros = {{1000, 3}, {7, 1}};
    EXPECT_EQ(multipleChances(noZeros, divisor, below), (std::vector<double>{1.0, 0.0, 0.0, 0.0}));
    const std::vector<std::int64_t> reaching{3, 2098};
    EXPECT_EQ(multipleChances(withZeros, divisor, reaching), std::nullopt);
    // At the largest such divisor the residues still answer: 1,000,000 +
    // 48,576 is 2^20.
    const std::vector<ValueCount> large = {{1, 1}, {1'000'000, 1}, {48'576, 2}};
    const std::vector<std::int64_t> oneAndTwo{1, 2};
    const auto atLargest = multipleChances(large, nuvrek::chance::largestResidueDivisor, oneAndTwo);
    ASSERT_TRUE(atLargest.has_value());
    EXPECT_EQ((*atLargest)[0], 0.0);
    EXPECT_NEAR((*atLargest)[1], 0.25, 1e-12);
}

TEST(LettersAtRandom, RefusesWhatIsNoLetters)
{
    const std::vector<std::int64_t> lengths{1};
    const std::vector<std::int64_t> unsorted{2, 1};
    const std::vector<ValueCount> none = {{3, 0}};
    const std::vector<ValueCount> negative = {{-3, 1}};
    EXPECT_THROW((void)multipleChances(none, 7, lengths), std::invalid_argument);
    EXPECT_THROW((void)multipleChances(negative, 7, lengths), std::invalid_argument);
    EXPECT_THROW((void)multipleChances(textLetters, 0, lengths), std::invalid_argument);
    EXPECT_THROW((void)multipleChances(textLetters, 7, unsorted), std::invalid_argument);
}

// Rows of letters drawn at random with the text's frequencies: the share of
// multiples among them is the chance, within the draws' own spread.
TEST(LettersAtRandom, RandomRowsAreMultiplesAsOftenAsTheChanceSays)
{
    std::vector<std::int64_t> pool;
    for (const ValueCount& letter : textLetters)
        pool.push_back(letter.count);
    std::mt19937_64 generator(23);
    std::discrete_distribution<std::size_t> letter(pool.begin(), pool.end());
    const std::vector<std::int64_t> lengths{2, 3, 13, 60};
    for (const std::int64_t divisor : {7, 19, 100}) {
        SCOPED_TRACE(divisor);
        const auto chances = multipleChances(textLetters, divisor, lengths);
        ASSERT_TRUE(chances.has_value());
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            const int rows = 40'000;
            int multiples = 0;
            for (int row = 0; row < rows; ++row) {
                std::int64_t sum = 0;
                for (std::int64_t n = 0; n < lengths[i]; ++n)
                    sum += textLetters[letter(generator)].value;
                multiples += sum % divisor == 0 ? 1 : 0;
            }
            const double p = (*chances)[i];
            const double spread = std::sqrt(p * (1 - p) / rows);
            EXPECT_NEAR(multiples / static_cast<double>(rows), p, 5 * spread) << "length " << lengths[i];
        }
    }
}
