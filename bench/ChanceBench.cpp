// Benchmarks of the sentences on chance: the binomial tail, the draws, and a "multiple of" filter.
#include <benchmark/benchmark.h>

#include "core/study/Chance.h"

#include <random>
#include <vector>

namespace {

// Both lines for a table of `range(0)` rows after the other filters, drawn
// from a whole table twice that size: the tail a little above the mean,
// where the most terms count, and the 1,000 draws.
void BM_chanceLines(benchmark::State& state)
{
    const std::int64_t rows = state.range(0);
    const nuvrek::ChanceCounts counts{.rows = rows,
                                      .multiples = rows / 19 + rows / 1000,
                                      .divisor = 19,
                                      .tableRows = 2 * rows,
                                      .tableMultiples = 2 * rows / 17};
    for (auto _ : state) {
        std::string lines = nuvrek::chanceLine(counts);
        lines += nuvrek::drawsLine(counts);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_chanceLines)->Arg(100)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Halves spread the tail's terms widest.
void BM_tailOfHalves(benchmark::State& state)
{
    const std::int64_t rows = state.range(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::logBinomialTailAtLeast(rows / 2 + rows / 100, rows, 2));
}
BENCHMARK(BM_tailOfHalves)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// What a "multiple of" filter adds to a table of `range(0)` rows, as the
// Study window runs it on each keystroke: the rows filtered and counted,
// the whole table's multiples counted, and both lines written.
void BM_filterCountingChance(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    std::mt19937 generator(19);
    std::uniform_int_distribution<std::int64_t> value(10, 90000);
    std::vector<std::int64_t> values(size);
    for (std::int64_t& v : values)
        v = value(generator);
    const nuvrek::ValueFilter filter{std::nullopt, 7};
    auto valueOf = [&](std::int32_t i) { return values[static_cast<std::size_t>(i)]; };
    std::vector<std::int32_t> all(size);
    for (std::size_t i = 0; i < size; ++i)
        all[i] = static_cast<std::int32_t>(i);
    for (auto _ : state) {
        std::vector<std::int32_t> rows = all;
        const auto counts = nuvrek::filterCountingChance(rows, filter, valueOf, size, valueOf);
        std::string lines = nuvrek::chanceLine(*counts);
        lines += nuvrek::drawsLine(*counts);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_filterCountingChance)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
