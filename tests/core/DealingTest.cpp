// Tests of the permutation check: dealings repeat by seed, follow every permutation's chance, and agree across divisors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/chance/Dealing.h"
#include "core/chance/DivisibleBy.h"
#include "core/chance/MersenneTwister64.h"

namespace {

using nuvrek::chance::Dealing;
using nuvrek::chance::dealingsAtLeast;
using nuvrek::chance::dealingsAtLeastEach;
using nuvrek::chance::permutationP;
using nuvrek::chance::ValueCount;

// A pool of letter values with a skew like a text's, dealt to rows of
// lengths between 1 and 40.
Dealing lettersLike(std::uint64_t seed, int rows)
{
    std::mt19937_64 random(seed);
    const std::int64_t values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400};
    Dealing dealing;
    std::int64_t poolSize = 0;
    for (const std::int64_t value : values) {
        const auto count = static_cast<std::int64_t>(random() % 400) + 1;
        dealing.pool.push_back({value, count});
        poolSize += count;
    }
    std::int64_t dealt = 0;
    for (int row = 0; row < rows; ++row) {
        const auto pieces = std::min(static_cast<std::int64_t>(random() % 40) + 1, poolSize - dealt);
        dealing.pieces.push_back(pieces);
        dealt += pieces;
    }
    return dealing;
}

// How many rows of a dealing of `order` (the pool's pieces in the order
// they are dealt) are multiples of `divisor`.
std::int64_t multiplesOf(const std::vector<std::int64_t>& order, const std::vector<std::int64_t>& pieces,
                         std::int64_t divisor)
{
    std::int64_t multiples = 0;
    std::size_t next = 0;
    for (const std::int64_t n : pieces) {
        std::int64_t sum = 0;
        for (std::int64_t i = 0; i < n; ++i)
            sum += order[next++];
        multiples += sum % divisor == 0 ? 1 : 0;
    }
    return multiples;
}

}  // namespace

TEST(Dealing, TheSameSeedGivesTheSameCount)
{
    const Dealing dealing = lettersLike(1, 60);
    const auto first = dealingsAtLeast(dealing, 7, 10, 300, 5);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(dealingsAtLeast(dealing, 7, 10, 300, 5), first);
    // The pool's order is not the dealing's: the same pieces listed
    // otherwise deal the same.
    Dealing reordered = dealing;
    std::reverse(reordered.pool.begin(), reordered.pool.end());
    std::swap(reordered.pool[0], reordered.pool[3]);
    reordered.pool[2].count -= 1;
    reordered.pool.push_back({reordered.pool[2].value, 1});
    reordered.pool.push_back({55, 0});
    EXPECT_EQ(dealingsAtLeast(reordered, 7, 10, 300, 5), first);
}

// Every report of a shuffle count quotes its figures: a change in the
// generator, the bounded draws or the dealing's order changes them all.
// These were the counts when the dealing was written.
TEST(Dealing, TheCountsOfFixedDealingsStayTheSame)
{
    const Dealing dealing = lettersLike(2, 200);
    EXPECT_EQ(dealingsAtLeast(dealing, 7, 30, 1000), 370);
    EXPECT_EQ(dealingsAtLeast(dealing, 19, 11, 1000), 398);
    EXPECT_EQ(dealingsAtLeast(dealing, 1000, 1, 1000), 159);
}

TEST(Dealing, KOfZeroCountsEveryDealingAndNoShufflesCountNone)
{
    const Dealing dealing = lettersLike(3, 30);
    EXPECT_EQ(dealingsAtLeast(dealing, 7, 0, 250), 250);
    EXPECT_EQ(dealingsAtLeast(dealing, 7, -3, 250), 250);
    EXPECT_EQ(dealingsAtLeast(dealing, 7, 31, 250), 0);
    EXPECT_EQ(dealingsAtLeast(dealing, 7, 3, 0), 0);
    EXPECT_EQ(dealingsAtLeast(dealing, 1, 30, 250), 250);
    EXPECT_EQ(dealingsAtLeastEach(dealing, std::vector<std::int64_t>{7, 19}, std::vector<std::int64_t>{0, 0}, 40),
              (std::vector<std::int64_t>{40, 40}));
}

// Pieces all of one value give every dealing the same sums, so the count
// of multiples is the same each time and either every dealing has k or none.
TEST(Dealing, APoolOfOneValueDealsTheSameSumsEachTime)
{
    const Dealing dealing{.pool = {{6, 100}}, .pieces = {1, 2, 3, 4, 5, 6, 7, 0}};
    // Sums 6, 12, 18, 24, 30, 36, 42, 0: multiples of 4 are 12, 24, 36, 0.
    EXPECT_EQ(dealingsAtLeast(dealing, 4, 4, 100), 100);
    EXPECT_EQ(dealingsAtLeast(dealing, 4, 5, 100), 0);
    // Every sum is a multiple of 6 and of 3.
    EXPECT_EQ(dealingsAtLeast(dealing, 3, 8, 100), 100);
    EXPECT_EQ(
        dealingsAtLeastEach(dealing, std::vector<std::int64_t>{4, 4, 3, 7}, std::vector<std::int64_t>{4, 5, 8, 2}, 100),
        (std::vector<std::int64_t>{100, 0, 100, 100}));
}

TEST(Dealing, PermutationPIsNeverZero)
{
    EXPECT_DOUBLE_EQ(permutationP(0, 1000), 1.0 / 1001);
    EXPECT_DOUBLE_EQ(permutationP(1000, 1000), 1.0);
    EXPECT_DOUBLE_EQ(permutationP(49, 199), 0.25);
    const Dealing dealing = lettersLike(4, 80);
    const std::int64_t b = *dealingsAtLeast(dealing, 7, 80, 99);
    EXPECT_EQ(b, 0);
    EXPECT_DOUBLE_EQ(permutationP(b, 99), 0.01);
}

TEST(Dealing, CancellingGivesNothingAndAskingChangesNothing)
{
    const Dealing dealing = lettersLike(5, 50);
    EXPECT_EQ(dealingsAtLeast(dealing, 7, 5, 1000, 3, [](int) { return false; }), std::nullopt);
    std::vector<int> asked;
    const auto counted = dealingsAtLeast(dealing, 7, 5, 1000, 3, [&asked](int done) {
        asked.push_back(done);
        return true;
    });
    EXPECT_EQ(counted, dealingsAtLeast(dealing, 7, 5, 1000, 3));
    // Asked often enough for a window to stop within a few dealings.
    ASSERT_FALSE(asked.empty());
    EXPECT_LE(asked.front(), 8);
    EXPECT_LT(asked.back(), 1000);
    for (std::size_t i = 1; i < asked.size(); ++i)
        EXPECT_LE(asked[i] - asked[i - 1], 8);
    // Stopping late still gives nothing.
    EXPECT_EQ(dealingsAtLeast(dealing, 7, 5, 1000, 3, [](int done) { return done < 900; }), std::nullopt);
}

// Many divisors at once deal exactly as one divisor alone: the divisors
// cover each way one divisor is dealt (8-, 16-, 32- and 64-bit residues,
// the last near 2^64) and each way many are (values told apart by 8, 16
// or 32 bits).
TEST(Dealing, ManyDivisorsCountAsEachAlone)
{
    constexpr std::int64_t big = (std::int64_t{1} << 33) + 3;
    std::mt19937_64 random(6);
    struct Pool {
        const char* name;
        std::int64_t distinct;
        std::uint64_t copies;
        bool nearBig;
    };
    const Pool pools[] = {{"few values", 30, 300, false},
                          {"many values", 3000, 3, false},
                          {"near a big divisor", 40, 100, true},
                          {"more values than 16 bits tell", 70000, 2, false}};
    const std::vector<std::int64_t> divisors = {1,
                                                2,
                                                3,
                                                7,
                                                19,
                                                64,
                                                255,
                                                256,
                                                257,
                                                1000,
                                                65535,
                                                65536,
                                                65537,
                                                big,
                                                big,
                                                std::int64_t{1} << 32,
                                                99991,
                                                40000,
                                                (std::int64_t{1} << 32) + 1,
                                                std::numeric_limits<std::int64_t>::max()};
    for (const Pool& pool : pools) {
        SCOPED_TRACE(pool.name);
        Dealing dealing;
        for (std::int64_t v = 0; v < pool.distinct; ++v) {
            // Near the big divisor a value is a multiple of it or one off.
            const std::int64_t value = pool.nearBig ? big * (v + 1)
                                                          + (v % 3 == 0   ? 0
                                                             : v % 3 == 1 ? 1
                                                                          : big - 1)
                                                    : v * 7 + static_cast<std::int64_t>(random() % 7);
            dealing.pool.push_back({value, static_cast<std::int64_t>(random() % pool.copies) + 1});
        }
        std::int64_t left = std::accumulate(dealing.pool.begin(), dealing.pool.end(), std::int64_t{0},
                                            [](std::int64_t s, const ValueCount& p) { return s + p.count; });
        while (left > 0) {
            const std::int64_t pieces = std::min<std::int64_t>(static_cast<std::int64_t>(random() % 6), left);
            dealing.pieces.push_back(pieces);
            left -= pieces;
        }
        const auto rows = static_cast<std::int64_t>(dealing.pieces.size());
        std::vector<std::int64_t> ks;
        for (const std::int64_t d : divisors) {
            // About the count a random dealing gives, where b is neither 0
            // nor every dealing; rows with no pieces are always multiples.
            const auto empty = std::count(dealing.pieces.begin(), dealing.pieces.end(), 0);
            const double share = pool.nearBig && d == big ? 1.0 / 3 : 1.0 / static_cast<double>(d);
            ks.push_back(empty + static_cast<std::int64_t>(std::llround(share * static_cast<double>(rows - empty))));
        }
        const int shuffles = pool.distinct > 10000 ? 5 : 30;
        const std::vector<std::int64_t> each = dealingsAtLeastEach(dealing, divisors, ks, shuffles, 11);
        ASSERT_EQ(each.size(), divisors.size());
        for (std::size_t i = 0; i < divisors.size(); ++i) {
            SCOPED_TRACE(divisors[i]);
            EXPECT_EQ(each[i], dealingsAtLeast(dealing, divisors[i], ks[i], shuffles, 11));
        }
    }
}

// Whole sums that could pass 2^64 are dealt divisor by divisor: still the
// same counts.
TEST(Dealing, ManyDivisorsOfHugeValuesCountAsEachAlone)
{
    constexpr std::int64_t huge = std::int64_t{1} << 61;
    const Dealing dealing{.pool = {{huge, 40}, {huge + 1, 40}, {huge - 1, 40}, {3, 40}},
                          .pieces = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}};
    const std::vector<std::int64_t> divisors = {2, 3, huge, huge - 1};
    const std::vector<std::int64_t> ks = {8, 6, 1, 1};
    const std::vector<std::int64_t> each = dealingsAtLeastEach(dealing, divisors, ks, 200);
    for (std::size_t i = 0; i < divisors.size(); ++i) {
        SCOPED_TRACE(divisors[i]);
        EXPECT_EQ(each[i], dealingsAtLeast(dealing, divisors[i], ks[i], 200));
    }
}

// The share of dealings with at least k multiples against the chance worked
// out over every order of a small pool's pieces, within 4.5 standard
// deviations of the binomial count (a false failure about once in 150,000
// runs; the test is seeded, so it never flakes).
TEST(Dealing, TheShareOfDealingsFollowsEveryPermutationsChance)
{
    struct Case {
        const char* name;
        std::vector<std::int64_t> values;
        std::vector<std::int64_t> pieces;
        std::int64_t divisor;
        std::int64_t k;
    };
    const Case cases[] = {
        {"every piece dealt", {1, 1, 2, 3, 5, 8, 13}, {2, 2, 3}, 3, 2},
        {"a partial dealing", {1, 2, 2, 4, 7, 9, 10, 30}, {1, 2, 2}, 3, 1},
        {"one piece a row", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 1, 1, 1}, 4, 2},
        {"a row of none", {5, 10, 15, 1, 2, 3, 4}, {0, 3, 2, 2}, 5, 3},
    };
    constexpr int shuffles = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int64_t> order = c.values;
        std::sort(order.begin(), order.end());
        std::int64_t favourable = 0;
        std::int64_t all = 0;
        do {
            favourable += multiplesOf(order, c.pieces, c.divisor) >= c.k ? 1 : 0;
            ++all;
        } while (std::next_permutation(order.begin(), order.end()));
        // next_permutation skips orders of equal values as the share does.
        const double chance = static_cast<double>(favourable) / static_cast<double>(all);
        ASSERT_GT(chance, 0.05);
        ASSERT_LT(chance, 0.95);

        Dealing dealing;
        for (const std::int64_t v : c.values)
            dealing.pool.push_back({v, 1});
        dealing.pieces = c.pieces;
        const double b = static_cast<double>(*dealingsAtLeast(dealing, c.divisor, c.k, shuffles, 7));
        const double sd = std::sqrt(shuffles * chance * (1 - chance));
        EXPECT_NEAR(b, shuffles * chance, 4.5 * sd);
    }
}

TEST(Dealing, RefusesWhatIsNoDealing)
{
    const Dealing tooMany{.pool = {{1, 3}}, .pieces = {2, 2}};
    EXPECT_THROW((void)dealingsAtLeast(tooMany, 2, 1, 10), std::invalid_argument);
    const Dealing negative{.pool = {{1, 3}}, .pieces = {-1}};
    EXPECT_THROW((void)dealingsAtLeast(negative, 2, 1, 10), std::invalid_argument);
    const Dealing fine{.pool = {{1, 3}}, .pieces = {1}};
    EXPECT_THROW((void)dealingsAtLeast(fine, 0, 1, 10), std::invalid_argument);
    EXPECT_THROW((void)dealingsAtLeastEach(fine, std::vector<std::int64_t>{2}, std::vector<std::int64_t>{}, 10),
                 std::invalid_argument);
    const Dealing hugePool{.pool = {{1, std::int64_t{1} << 32}}, .pieces = {1}};
    EXPECT_THROW((void)dealingsAtLeast(hugePool, 2, 1, 10), std::invalid_argument);
}

// The quick test of multiples against the remainder, where it is likeliest
// to go wrong: even divisors, the largest numbers, multiples near 2^64.
TEST(Dealing, TheQuickMultipleTestAgreesWithTheRemainder)
{
    std::mt19937_64 random(8);
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint64_t> divisors = {
        1, 2, 3, 4, 6, 7, 8, 12, 19, 96, 1000, 1024, 65536, 65537, most, most - 1, std::uint64_t{1} << 63};
    for (int i = 0; i < 40; ++i)
        divisors.push_back((random() >> (random() % 64)) | 1U);
    for (int i = 0; i < 40; ++i)
        divisors.push_back(((random() >> (random() % 64)) | 1U) << (random() % 20));
    for (const std::uint64_t d : divisors) {
        SCOPED_TRACE(d);
        const nuvrek::chance::DivisibleBy test(d);
        std::vector<std::uint64_t> numbers = {0, 1, 2, d - 1, d, most, most - 1, (most / d) * d, (most / d) * d - 1};
        if (d > 1)
            numbers.push_back(d + 1);
        for (int i = 0; i < 200; ++i) {
            numbers.push_back(random());
            numbers.push_back((random() % (most / d)) * d);
            numbers.push_back(random() >> (random() % 64));
        }
        for (const std::uint64_t n : numbers)
            ASSERT_EQ(test.divides(n), n % d == 0) << n;
    }
}

// The shuffles' generator makes the standard's numbers, whose sequence for a
// seed every library gives alike: the 10,000th output of the default seed
// is the one the standard names.
TEST(Dealing, TheGeneratorMakesTheStandardsNumbers)
{
    for (const std::uint64_t seed :
         {std::uint64_t{0}, std::uint64_t{19}, std::uint64_t{5489}, std::numeric_limits<std::uint64_t>::max()}) {
        SCOPED_TRACE(seed);
        std::mt19937_64 standard(seed);
        nuvrek::chance::MersenneTwister64 blocks(seed);
        std::uint64_t out[nuvrek::chance::MersenneTwister64::stateSize]{};
        std::uint64_t tenThousandth = 0;
        for (int block = 0; block < 100; ++block) {
            blocks.next(out);
            for (std::size_t i = 0; i < std::size(out); ++i) {
                ASSERT_EQ(out[i], standard()) << block << " " << i;
                if (block * std::size(out) + i + 1 == 10000)
                    tenThousandth = out[i];
            }
        }
        if (seed == 5489) {
            EXPECT_EQ(tenThousandth, 9981545732273789042ULL);
        }
    }
}
