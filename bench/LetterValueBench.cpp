#include <benchmark/benchmark.h>

#include "Corpus.h"
#include "core/letters/Cleaning.h"
#include "core/letters/LetterValue.h"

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

}  // namespace
