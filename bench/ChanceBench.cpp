#include <benchmark/benchmark.h>

#include "core/study/Chance.h"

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

}  // namespace
