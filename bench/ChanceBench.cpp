// Benchmarks of the chance layer's arithmetic: the letters null, the independent rows' tail and the drawn rows' tail.
#include <benchmark/benchmark.h>

#include "TextLikeLetters.h"
#include "core/chance/DrawnRows.h"
#include "core/chance/IndependentRows.h"
#include "core/chance/LettersAtRandom.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace {

using chancetest::textLetters;
using nuvrek::chance::RowGroup;
using nuvrek::chance::ValueCount;

// 6,236 verse lengths, lognormal with a long right tail (mean about 53,
// 2 to 1,250 letters): how many verses have each length.
std::map<std::int64_t, std::int64_t> verseLengths()
{
    std::mt19937_64 generator(6236);
    std::lognormal_distribution<double> length(3.55, 0.85);
    std::map<std::int64_t, std::int64_t> verses{{2, 1}, {1250, 1}};
    for (int verse = 2; verse < 6236; ++verse)
        ++verses[std::clamp<std::int64_t>(std::llround(length(generator)), 2, 1250)];
    return verses;
}

std::vector<std::int64_t> distinctLengths(const std::map<std::int64_t, std::int64_t>& rows)
{
    std::vector<std::int64_t> lengths;
    for (const auto& [length, count] : rows)
        lengths.push_back(length);
    return lengths;
}

// The text's words: 14,892 distinct words of 1 to 14 letters.
const std::map<std::int64_t, std::int64_t> wordLengths = {{1, 60},   {2, 700},  {3, 2300}, {4, 3400}, {5, 3300},
                                                          {6, 2500}, {7, 1400}, {8, 650},  {9, 300},  {10, 150},
                                                          {11, 80},  {12, 32},  {13, 15},  {14, 5}};

// The rows grouped by length, each length's chance of a multiple of
// `divisor` under the letters null.
std::vector<RowGroup> groupsOf(const std::map<std::int64_t, std::int64_t>& rows, std::int64_t divisor)
{
    const std::vector<std::int64_t> lengths = distinctLengths(rows);
    const std::vector<double> chances = *nuvrek::chance::multipleChances(textLetters, divisor, lengths);
    std::vector<RowGroup> groups;
    std::size_t i = 0;
    for (const auto& [length, count] : rows)
        groups.push_back({chances[i++], count});
    return groups;
}

// The chances of every verse length (range(1): 1 for the verses' lengths,
// 0 for the single length 100,000) by the divisor range(0).
void BM_multipleChances(benchmark::State& state)
{
    const std::vector<std::int64_t> lengths =
        state.range(1) == 1 ? distinctLengths(verseLengths()) : std::vector<std::int64_t>{100'000};
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::chance::multipleChances(textLetters, state.range(0), lengths));
    state.counters["lengths"] = static_cast<double>(lengths.size());
}
BENCHMARK(BM_multipleChances)
    ->Args({19, 1})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({nuvrek::chance::largestResidueDivisor, 1})
    ->Unit(benchmark::kMicrosecond);

// Letters nearly all of value 1, so that most chances are far smaller
// than the Fourier sum's rounding and are counted exactly, residue by
// residue: the verses' lengths by 1000, up to range(0) (3,500 is about the
// most that is counted; beyond it the Fourier sum is all there is).
void BM_multipleChancesCountedExactly(benchmark::State& state)
{
    std::vector<ValueCount> letters = textLetters;
    for (ValueCount& letter : letters)
        letter.count = letter.value == 1 ? 1'000'000'000'000'000 : 1;
    std::vector<std::int64_t> lengths = distinctLengths(verseLengths());
    while (lengths.back() > state.range(0))
        lengths.pop_back();
    if (lengths.back() < state.range(0))
        lengths.push_back(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::chance::multipleChances(letters, 1000, lengths));
}
BENCHMARK(BM_multipleChancesCountedExactly)->Arg(1250)->Arg(3500)->Arg(10'250)->Unit(benchmark::kMillisecond);

// The tail of the verses' (range(0) 1) or the words' (0) count of
// multiples of 19, three standard deviations above the mean, or at every
// row (range(1) 1) far below the doubles.
void BM_logChanceAtLeast(benchmark::State& state)
{
    const std::vector<RowGroup> groups = groupsOf(state.range(0) == 1 ? verseLengths() : wordLengths, 19);
    double mean = 0;
    double variance = 0;
    std::int64_t rows = 0;
    for (const RowGroup& group : groups) {
        mean += group.chance * static_cast<double>(group.rows);
        variance += group.chance * (1 - group.chance) * static_cast<double>(group.rows);
        rows += group.rows;
    }
    const std::int64_t k = state.range(1) == 1 ? rows / 4 : std::llround(mean + 3 * std::sqrt(variance));
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::chance::logChanceAtLeast(groups, k));
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["groups"] = static_cast<double>(groups.size());
}
BENCHMARK(BM_logChanceAtLeast)->Args({1, 0})->Args({1, 1})->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMicrosecond);

// The widest work the tail can be given: 62,000 rows each with its own
// chance near 1/19, three standard deviations above the mean.
void BM_logChanceAtLeastOfSingleRows(benchmark::State& state)
{
    std::vector<RowGroup> groups;
    double mean = 0;
    double variance = 0;
    for (int row = 0; row < 62'000; ++row) {
        const double chance = (1 + 0.5 * std::sin(row)) / 19;
        groups.push_back({chance, 1});
        mean += chance;
        variance += chance * (1 - chance);
    }
    const std::int64_t k = std::llround(mean + 3 * std::sqrt(variance));
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::chance::logChanceAtLeast(groups, k));
}
BENCHMARK(BM_logChanceAtLeastOfSingleRows)->Unit(benchmark::kMillisecond);

// The drawn rows' tail three standard deviations above the mean, for the
// verse table and a table of a million rows.
void BM_logDrawnAtLeast(benchmark::State& state)
{
    const std::int64_t rows = state.range(0);
    const std::int64_t drawn = rows / 2;
    const std::int64_t multiples = rows / 19;
    const double mean = static_cast<double>(drawn) * static_cast<double>(multiples) / static_cast<double>(rows);
    const auto k = static_cast<std::int64_t>(mean + 3 * std::sqrt(mean));
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::chance::logDrawnAtLeast(k, drawn, multiples, rows));
}
BENCHMARK(BM_logDrawnAtLeast)->Arg(6236)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
