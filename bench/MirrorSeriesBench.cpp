// Benchmarks of the mirror series, fast and step by step, on long lists of items.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "StepByStepMirrorSeries.h"
#include "core/numbers/MirrorSeries.h"
#include "core/text/TextLines.h"

namespace {

// `count` items from 100 to 2 * count + 100, ten to a line, the first and
// the last at the ends, so that the center is count + 100, about a third of
// the reflections are kept, and none has two characters (a long digit string
// would not convert).
std::string numberPane(std::size_t count)
{
    std::mt19937 random(20);
    std::uniform_int_distribution<std::size_t> value(100, 2 * count + 100);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t v = i == 0 ? 100 : i + 1 == count ? 2 * count + 100 : value(random);
        text += std::to_string(v);
        text += i % 10 == 9 ? "\r\n" : " ";
    }
    return text;
}

template <void (*Series)(std::string_view, nuvrek::LineList&)>
void BM_Series(benchmark::State& state)
{
    const std::string number = numberPane(static_cast<std::size_t>(state.range(0)));
    nuvrek::TextLines results;
    for (auto _ : state) {
        Series(number, results);
        benchmark::DoNotOptimize(results.bytes().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Series<nuvrek::PelvunSeries>)->Name("PelvunSeries")->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);
// The step-by-step series converts items^2 texts: 10^10 for 100,000 items, so
// it is measured on the cut-down list only.
BENCHMARK(BM_Series<stepByStepPelvunSeries>)->Name("StepByStepPelvunSeries")->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
