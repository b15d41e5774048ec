// Tests that the chances told of a count of multiples are honest: on texts made under their null, p comes out uniform.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include "Uniformity.h"
#include "core/chance/Dealing.h"
#include "core/chance/IndependentRows.h"
#include "core/chance/LettersAtRandom.h"

namespace {

using chancetest::distanceFromUniform;
using chancetest::Draws;
using chancetest::shareBelow;
using nuvrek::chance::Dealing;
using nuvrek::chance::RowGroup;
using nuvrek::chance::ValueCount;

// The 28 letter values with a skew like the text's (the commonest near 30
// times the rarest), and three forms of the hamza, each of value 1.
struct Alphabet {
    std::vector<std::int64_t> values;
    std::vector<double> cumulative;
};

Alphabet skewedAlphabet()
{
    const std::int64_t byFrequency[] = {1,  30, 50, 40,  10, 5, 6,   200, 2,   300, 80,  3,   4,    100,
                                        20, 9,  60, 400, 70, 7, 700, 90,  500, 600, 800, 900, 1000, 8};
    Alphabet alphabet;
    double weight = 1;
    std::vector<double> weights;
    for (const std::int64_t value : byFrequency) {
        alphabet.values.push_back(value);
        weights.push_back(weight);
        weight *= 0.88;
    }
    for (const double hamza : {0.05, 0.02, 0.01}) {
        alphabet.values.push_back(1);
        weights.push_back(hamza);
    }
    double total = 0;
    for (const double w : weights)
        total += w;
    double sum = 0;
    for (const double w : weights) {
        sum += w;
        alphabet.cumulative.push_back(sum / total);
    }
    alphabet.cumulative.back() = 1;
    return alphabet;
}

// A text made under the letters null: its verses' lengths of the real
// text's shape (lognormal about a mean of 53 letters, at least 2, a long
// right tail), each letter drawn on its own from the alphabet. Held as the
// nulls see it: each verse's length and value, and the text's letters.
struct Text {
    std::vector<std::int64_t> lengths;
    std::vector<std::int64_t> values;
    std::vector<ValueCount> letters;
};

std::int64_t verseLength(Draws& draws)
{
    constexpr double sigma = 1.0;
    const double mu = std::log(53.0) - sigma * sigma / 2;
    const auto length = static_cast<std::int64_t>(std::llround(std::exp(mu + sigma * draws.normal())));
    return std::clamp<std::int64_t>(length, 2, 1250);
}

// `planted` of the verses are drawn again until their value is a multiple
// of `plantedDivisor`: a text with too many multiples.
Text textAtRandom(const Alphabet& alphabet, int verses, Draws& draws, double planted = 0,
                  std::int64_t plantedDivisor = 1)
{
    Text text;
    std::vector<std::int64_t> counts(alphabet.values.size());
    std::vector<std::int64_t> verseCounts(alphabet.values.size());
    for (int i = 0; i < verses; ++i) {
        const std::int64_t length = verseLength(draws);
        const bool plant = planted > 0 && draws.uniform() < planted;
        std::int64_t value = 0;
        do {
            std::fill(verseCounts.begin(), verseCounts.end(), 0);
            value = 0;
            for (std::int64_t j = 0; j < length; ++j) {
                const std::size_t letter = draws.pick(alphabet.cumulative);
                ++verseCounts[letter];
                value += alphabet.values[letter];
            }
        } while (plant && value % plantedDivisor != 0);
        for (std::size_t letter = 0; letter < counts.size(); ++letter)
            counts[letter] += verseCounts[letter];
        text.lengths.push_back(length);
        text.values.push_back(value);
    }
    // The hamza forms stay entries of their own, as a text's letters are
    // given: the nulls add up a value's entries.
    for (std::size_t letter = 0; letter < counts.size(); ++letter)
        text.letters.push_back({alphabet.values[letter], counts[letter]});
    return text;
}

std::int64_t multiplesIn(const Text& text, std::int64_t divisor)
{
    return std::count_if(text.values.begin(), text.values.end(),
                         [divisor](std::int64_t v) { return v % divisor == 0; });
}

Dealing lettersDealing(const Text& text)
{
    return Dealing{.pool = text.letters, .pieces = text.lengths};
}

// The letters null's tail, as the sentence on the text's letters at random
// tells it: log P(at least k), at each k asked.
class LettersNull {
public:
    LettersNull(const Text& text, std::int64_t divisor)
    {
        std::map<std::int64_t, std::int64_t> rowsOfLength;
        for (const std::int64_t length : text.lengths)
            ++rowsOfLength[length];
        std::vector<std::int64_t> lengths;
        for (const auto& entry : rowsOfLength)
            lengths.push_back(entry.first);
        const auto chances = nuvrek::chance::multipleChances(text.letters, divisor, lengths);
        EXPECT_TRUE(chances.has_value());
        std::size_t i = 0;
        for (const auto& entry : rowsOfLength)
            groups_.push_back({.chance = chances ? (*chances)[i++] : 0.0, .rows = entry.second});
    }

    double logAtLeast(std::int64_t k) const { return nuvrek::chance::logChanceAtLeast(groups_, k); }

private:
    std::vector<RowGroup> groups_;
};

// The p-values of one divisor over every text.
struct Shares {
    // P(at least k), and P(more than k) + U P(exactly k): the count is
    // whole, so only the second can be uniform.
    std::vector<double> letters;
    std::vector<double> lettersRandomized;
    // (b + 1) / (S + 1), and the same randomized over the dealings that tie
    // with the text: (greater + U (tied + 1)) / (S + 1).
    std::vector<double> shuffles;
    std::vector<double> shufflesRandomized;
};

// The share of n uniform p-values at or below `level` lies within 3.5
// standard deviations of it but about once in 2,000 (the normal bound is
// a little generous on the small side, where the binomial is skewed).
double binomialBound(double level, std::size_t n)
{
    return 3.5 * std::sqrt(level * (1 - level) / static_cast<double>(n));
}

constexpr std::array<std::int64_t, 3> divisors = {7, 10, 19};
constexpr int shuffles = 199;

// Every p of every divisor for one text.
void addPValues(const Text& text, std::uint64_t seed, Draws& draws, std::array<Shares, divisors.size()>& shares)
{
    const Dealing dealing = lettersDealing(text);
    // For each divisor the dealings with at least k, and with more than k.
    std::vector<std::int64_t> dealtDivisors;
    std::vector<std::int64_t> ks;
    for (const std::int64_t d : divisors) {
        const std::int64_t k = multiplesIn(text, d);
        dealtDivisors.insert(dealtDivisors.end(), {d, d});
        ks.insert(ks.end(), {k, k + 1});
    }
    const std::vector<std::int64_t> dealt =
        nuvrek::chance::dealingsAtLeastEach(dealing, dealtDivisors, ks, shuffles, seed);
    for (std::size_t i = 0; i < divisors.size(); ++i) {
        const std::int64_t k = ks[2 * i];
        const LettersNull null(text, divisors[i]);
        const double atLeast = std::exp(null.logAtLeast(k));
        const double above = std::exp(null.logAtLeast(k + 1));
        shares[i].letters.push_back(atLeast);
        shares[i].lettersRandomized.push_back(above + draws.uniform() * (atLeast - above));
        const std::int64_t greater = dealt[2 * i + 1];
        const std::int64_t tied = dealt[2 * i] - greater;
        shares[i].shuffles.push_back(nuvrek::chance::permutationP(dealt[2 * i], shuffles));
        shares[i].shufflesRandomized.push_back(
            (static_cast<double>(greater) + draws.uniform() * static_cast<double>(tied + 1)) / (shuffles + 1));
    }
}

}  // namespace

// 320 texts of 300 verses made under the letters null (about 16,000 letters
// each), for divisors 7, 10 and 19. The letters null's randomized p and the
// shuffles' randomized p must be uniform: their shares at or below 0.05 and
// 0.01 within the binomial bound, and their distance from the uniform below
// Kolmogorov and Smirnov's 0.1% critical value. The p the sentences print,
// P(at least k) and (b + 1) / (S + 1), count the text's own k as extreme,
// so they may only err on the large side: their shares at most the bound
// above the level.
TEST(ChanceCalibration, PValuesAreUniformOnTextsMadeUnderTheNull)
{
    constexpr int texts = 320;
    constexpr int verses = 300;
    const Alphabet alphabet = skewedAlphabet();
    Draws draws(23);
    std::array<Shares, divisors.size()> shares;
    for (int t = 0; t < texts; ++t) {
        const Text text = textAtRandom(alphabet, verses, draws);
        addPValues(text, 1000 + static_cast<std::uint64_t>(t), draws, shares);
    }
    const double criticalDistance = 1.95 / std::sqrt(static_cast<double>(texts));
    for (std::size_t i = 0; i < divisors.size(); ++i) {
        SCOPED_TRACE(divisors[i]);
        const Shares& s = shares[i];
        for (const double level : {0.05, 0.01}) {
            SCOPED_TRACE(level);
            const double bound = binomialBound(level, s.letters.size());
            EXPECT_NEAR(shareBelow(s.lettersRandomized, level), level, bound);
            EXPECT_NEAR(shareBelow(s.shufflesRandomized, level), level, bound);
            EXPECT_LE(shareBelow(s.letters, level), level + bound);
            EXPECT_LE(shareBelow(s.shuffles, level), level + bound);
            std::printf("D %lld level %.2f: letters %.4f randomized %.4f, shuffles %.4f randomized %.4f\n",
                        static_cast<long long>(divisors[i]), level, shareBelow(s.letters, level),
                        shareBelow(s.lettersRandomized, level), shareBelow(s.shuffles, level),
                        shareBelow(s.shufflesRandomized, level));
        }
        EXPECT_LT(distanceFromUniform(s.lettersRandomized), criticalDistance);
        EXPECT_LT(distanceFromUniform(s.shufflesRandomized), criticalDistance);
        std::printf("D %lld distance: letters %.4f shuffles %.4f (critical %.4f)\n",
                    static_cast<long long>(divisors[i]), distanceFromUniform(s.lettersRandomized),
                    distanceFromUniform(s.shufflesRandomized), criticalDistance);
    }
}

// A text whose verses are made multiples of 19 one time in six, about four
// times the multiples chance gives: both nulls must call it unlikely, and
// not call its count of multiples of 7 so.
TEST(ChanceCalibration, TooManyMultiplesGiveSmallPValues)
{
    const Alphabet alphabet = skewedAlphabet();
    Draws draws(29);
    const Text text = textAtRandom(alphabet, 600, draws, 1.0 / 6, 19);
    const std::int64_t k = multiplesIn(text, 19);
    EXPECT_GT(k, 600 / 6);

    const LettersNull null(text, 19);
    EXPECT_LT(null.logAtLeast(k), std::log(1e-12));
    const auto b = nuvrek::chance::dealingsAtLeast(lettersDealing(text), 19, k, shuffles);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(*b, 0);
    EXPECT_DOUBLE_EQ(nuvrek::chance::permutationP(*b, shuffles), 1.0 / (shuffles + 1));

    const LettersNull sevens(text, 7);
    EXPECT_GT(sevens.logAtLeast(multiplesIn(text, 7)), std::log(1e-3));
}
