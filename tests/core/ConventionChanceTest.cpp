// Tests that the letters null stays honest under a convention: on texts made under it, its p comes out uniform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Uniformity.h"
#include "core/letters/LetterTable.h"
#include "core/study/Convention.h"
#include "core/study/FilterWithChance.h"
#include "core/text/TextLines.h"

namespace {

using chancetest::distanceFromUniform;
using chancetest::Draws;
using chancetest::shareBelow;

// The counted letters but the tatweel, skewed (each 0.85 times as likely
// as the one before), the letters the choices move first: teh marbuta, waw
// with hamza, the six letters maghribi revalues, alef with hamza, alef
// maksura and yeh with hamza.
std::vector<unsigned char> alphabet()
{
    std::vector<unsigned char> letters = {0xC9, 0xC4, 0xD3, 0xD4, 0xD5, 0xD6, 0xD9, 0xDB, 0xC3, 0xEC, 0xC6};
    for (int entry = 0; entry < nuvrek::countedLetterCount; ++entry) {
        const unsigned char byte = nuvrek::letterTableByte(entry);
        if (entry != nuvrek::tatweelIndex && std::find(letters.begin(), letters.end(), byte) == letters.end())
            letters.push_back(byte);
    }
    return letters;
}

std::vector<double> cumulativeWeights(std::size_t n)
{
    std::vector<double> cumulative;
    double weight = 1, sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += weight;
        cumulative.push_back(sum);
        weight *= 0.85;
    }
    for (double& c : cumulative)
        c /= sum;
    cumulative.back() = 1;
    return cumulative;
}

// A verse file of `verses` short verses (1 to 3 letters: where the letters'
// values show most), each letter drawn on its own.
std::string textAtRandom(int verses, Draws& draws)
{
    static const std::vector<unsigned char> letters = alphabet();
    static const std::vector<double> cumulative = cumulativeWeights(letters.size());
    std::string text;
    for (int v = 1; v <= verses; ++v) {
        text += "1:" + std::to_string(v) + " ";
        const std::size_t length = 1 + draws.below(3);
        for (std::size_t j = 0; j < length; ++j) {
            const double u = draws.uniform();
            const auto at = std::upper_bound(cumulative.begin(), cumulative.end(), u) - cumulative.begin();
            text += static_cast<char>(letters[std::min(static_cast<std::size_t>(at), letters.size() - 1)]);
        }
        text += '\n';
    }
    return text;
}

constexpr int shuffles = 99;

// Of the shuffles of the text's letters among the rows: (greater + U (tied +
// 1)) / (S + 1), uniform under the null that the rows' letters are any
// dealing of the pool, whatever the pool.
double randomizedShuffledP(nuvrek::ChanceQuestion question, Draws& draws)
{
    const std::int64_t atLeast = *nuvrek::letterShuffles(question, shuffles);
    ++question.multiples;
    const std::int64_t greater = *nuvrek::letterShuffles(question, shuffles);
    return (static_cast<double>(greater) + draws.uniform() * static_cast<double>(atLeast - greater + 1))
           / (shuffles + 1);
}

// The p the sentence prints, P(at least k) of the letters at random.
double printedP(const nuvrek::ChanceQuestion& question)
{
    return std::exp(*nuvrek::answersAtOnce(question).logLetters);
}

}  // namespace

// 300 texts of 300 short verses, counted with maghribi values, hamza on its
// seat, teh marbuta as heh and alef maksura as yeh, tested for multiples of
// 7 and of 10. The shuffles' randomized p, the pool dealt under the same
// convention, must be uniform: Kolmogorov and Smirnov's distance below the
// 0.1% critical value 1.95 / sqrt(300). Dealing the default's pool instead,
// the fault of a pool that ignores the convention, is beyond it. The
// printed P(at least k) of the letters at random counts the text's own k as
// extreme and, on rows this short, its pool is the rows' own letters: it may
// only err on the large side, its share at or below 0.05 at most 3.5
// standard deviations above it.
TEST(ConventionChance, TheLettersNullIsHonestUnderTheConventionItCounts)
{
    constexpr int texts = 300;
    constexpr int verses = 300;
    nuvrek::ConventionChoices choices;
    choices.values = nuvrek::ValueSystem::maghribi;
    choices.hamza = nuvrek::HamzaRule::seat;
    choices.tehMarbuta = nuvrek::TehMarbutaRule::heh;
    choices.alefMaksura = nuvrek::AlefMaksuraRule::yeh;
    const nuvrek::Convention convention(choices);
    Draws draws(24);
    std::vector<std::int32_t> every(verses);
    for (int i = 0; i < verses; ++i)
        every[static_cast<std::size_t>(i)] = i;
    const double critical = 1.95 / std::sqrt(static_cast<double>(texts));
    const double level = 0.05;
    const double bound = 3.5 * std::sqrt(level * (1 - level) / texts);
    for (const std::int64_t divisor : {7, 10}) {
        SCOPED_TRACE(divisor);
        std::vector<double> shuffled, misdealt, printed;
        for (int t = 0; t < texts; ++t) {
            const nuvrek::TextLines lines(textAtRandom(verses, draws));
            const nuvrek::VerseTable table = nuvrek::buildVerseTable(lines, nullptr, convention);
            const nuvrek::ValueFilter filter{std::nullopt, divisor};
            const auto asked = nuvrek::filterVerseRows(table, nuvrek::textPieces(table, convention), every, filter);
            const auto misasked = nuvrek::filterVerseRows(table, nuvrek::textPieces(table), every, filter);
            ASSERT_TRUE(asked.chance && misasked.chance);
            shuffled.push_back(randomizedShuffledP(*asked.chance, draws));
            misdealt.push_back(randomizedShuffledP(*misasked.chance, draws));
            printed.push_back(printedP(*asked.chance));
        }
        EXPECT_LT(distanceFromUniform(shuffled), critical);
        EXPECT_GT(distanceFromUniform(misdealt), critical);
        EXPECT_LE(shareBelow(printed, level), level + bound);
    }
}
