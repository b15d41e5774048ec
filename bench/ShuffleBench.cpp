// Benchmarks of the permutation check: a text's letters and words dealt out 1,000 times among tables of its shapes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "core/chance/Dealing.h"

namespace {

using nuvrek::chance::Dealing;
using nuvrek::chance::ValueCount;

constexpr int shuffles = 1000;

// The 28 letter values with a skew like a text's, the commonest first.
std::vector<ValueCount> letterPool(std::int64_t letters)
{
    const std::int64_t values[] = {1,  30, 40,  50, 10, 6, 5,   200, 2,   300, 80,   3, 4,   100,
                                   20, 9,  400, 60, 70, 7, 700, 90,  500, 600, 1000, 8, 800, 900};
    std::vector<ValueCount> pool;
    double weight = 1;
    double total = 0;
    for (std::size_t i = 0; i < std::size(values); ++i, weight *= 0.87)
        total += weight;
    weight = 1;
    std::int64_t given = 0;
    for (const std::int64_t value : values) {
        const auto count = static_cast<std::int64_t>(std::llround(static_cast<double>(letters) * weight / total));
        pool.push_back({value, count});
        given += count;
        weight *= 0.87;
    }
    pool.front().count += letters - given;
    return pool;
}

// The verse lengths of a text: lognormal about a mean of 53 letters, at
// least 2, a long right tail cut at 1,250.
std::vector<std::int64_t> verseLengths(std::int64_t verses, std::mt19937_64& random)
{
    std::lognormal_distribution<double> length(std::log(53.0) - 0.5, 1.0);
    std::vector<std::int64_t> lengths;
    for (std::int64_t i = 0; i < verses; ++i)
        lengths.push_back(std::clamp<std::int64_t>(std::llround(length(random)), 2, 1250));
    return lengths;
}

// The verse table: 6,236 verses, about 330,000 letters, all dealt.
Dealing verseTable()
{
    std::mt19937_64 random(1);
    Dealing dealing;
    dealing.pieces = verseLengths(6236, random);
    dealing.pool = letterPool(std::accumulate(dealing.pieces.begin(), dealing.pieces.end(), std::int64_t{0}));
    return dealing;
}

// The word table: 14,892 words of 1 to 14 letters, about 80,000 letters,
// dealt from the text's 330,000.
Dealing wordTable()
{
    std::mt19937_64 random(2);
    std::binomial_distribution<std::int64_t> length(13, 0.3);
    Dealing dealing;
    for (int i = 0; i < 14892; ++i)
        dealing.pieces.push_back(1 + length(random));
    dealing.pool = letterPool(330000);
    return dealing;
}

// The text's 77,429 words, by value, dealt out to its 6,236 verses.
Dealing wordsAmongVerses()
{
    std::mt19937_64 random(3);
    Dealing dealing;
    std::vector<std::int64_t> words = verseLengths(6236, random);
    // Verses of about 12.4 words, in proportion to their letters.
    const double perLetter =
        77429.0 / static_cast<double>(std::accumulate(words.begin(), words.end(), std::int64_t{0}));
    std::int64_t total = 0;
    for (std::int64_t& n : words) {
        n = std::max<std::int64_t>(1, std::llround(static_cast<double>(n) * perLetter));
        total += n;
    }
    dealing.pieces = words;
    // Word values of a few letters each: 14,892 distinct, spread to 5,000.
    std::uniform_int_distribution<std::int64_t> value(2, 5000);
    std::vector<ValueCount> pool;
    std::int64_t given = 0;
    for (int i = 0; i < 14892 && given < total; ++i) {
        const std::int64_t count = i + 1 == 14892 ? total - given : std::min<std::int64_t>(1 + i % 9, total - given);
        pool.push_back({value(random), count});
        given += count;
    }
    pool.back().count += total - given;
    dealing.pool = pool;
    return dealing;
}

void dealingsOf(benchmark::State& state, const Dealing& dealing, std::int64_t divisor)
{
    const auto rows = static_cast<std::int64_t>(dealing.pieces.size());
    const std::int64_t k = rows / divisor + 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::chance::dealingsAtLeast(dealing, divisor, k, shuffles));
    state.counters["pieces/dealing"] =
        static_cast<double>(std::accumulate(dealing.pieces.begin(), dealing.pieces.end(), std::int64_t{0}));
}

void BM_verseTableLetters(benchmark::State& state)
{
    dealingsOf(state, verseTable(), state.range(0));
}
BENCHMARK(BM_verseTableLetters)->Arg(19)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_wordTableLetters(benchmark::State& state)
{
    dealingsOf(state, wordTable(), state.range(0));
}
BENCHMARK(BM_wordTableLetters)->Arg(19)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_wordsAmongVerses(benchmark::State& state)
{
    dealingsOf(state, wordsAmongVerses(), state.range(0));
}
BENCHMARK(BM_wordsAmongVerses)->Arg(19)->Arg(1000)->Unit(benchmark::kMillisecond);

// Every divisor from 2 to 100 from the same 1,000 dealings of the verse
// table's letters.
void BM_verseTableLettersEachDivisor(benchmark::State& state)
{
    const Dealing dealing = verseTable();
    std::vector<std::int64_t> divisors;
    std::vector<std::int64_t> ks;
    for (std::int64_t d = 2; d <= 100; ++d) {
        divisors.push_back(d);
        ks.push_back(static_cast<std::int64_t>(dealing.pieces.size()) / d + 1);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::chance::dealingsAtLeastEach(dealing, divisors, ks, shuffles));
}
BENCHMARK(BM_verseTableLettersEachDivisor)->Unit(benchmark::kMillisecond);

}  // namespace
