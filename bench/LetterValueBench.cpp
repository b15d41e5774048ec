// Benchmarks of Nuvrek, Temizle and the value report Nuvrekyaz on a megabyte.
#include <benchmark/benchmark.h>

#include "Corpus.h"
#include "core/letters/Cleaning.h"
#include "core/letters/LetterValue.h"
#include "core/text/TextLines.h"

namespace {

const nuvrek::Text& oneMegabyte()
{
    static const nuvrek::Text bytes = nuvrek::bench::verseLikeBytes(1 << 20);
    return bytes;
}

void BM_Nuvrek(benchmark::State& state)
{
    const auto& bytes = oneMegabyte();
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::Nuvrek(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Nuvrek);

void BM_Temizle(benchmark::State& state)
{
    const auto& bytes = oneMegabyte();
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::Temizle(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Temizle);

// The value report of a megabyte: its breakdown, several times the
// selection's size, written straight into the pane.
void BM_Nuvrekyaz(benchmark::State& state)
{
    const auto& bytes = oneMegabyte();
    nuvrek::TextLines pane;
    for (auto _ : state) {
        nuvrek::Nuvrekyaz(bytes, pane);
        benchmark::DoNotOptimize(pane.bytes().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["report_bytes"] = static_cast<double>(pane.bytes().size());
}
BENCHMARK(BM_Nuvrekyaz)->Unit(benchmark::kMillisecond);

// The same into a new pane each time, as nuvrek-report writes it: the pane
// grows from nothing.
void BM_NuvrekyazIntoANewPane(benchmark::State& state)
{
    const auto& bytes = oneMegabyte();
    for (auto _ : state) {
        nuvrek::TextLines pane;
        nuvrek::Nuvrekyaz(bytes, pane);
        benchmark::DoNotOptimize(pane.bytes().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NuvrekyazIntoANewPane)->Unit(benchmark::kMillisecond);

}  // namespace
