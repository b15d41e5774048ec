// Benchmarks of the letter counts Harfler and the letter report Letters on the whole text.
#include <benchmark/benchmark.h>

#include "Corpus.h"
#include "core/letters/LetterStats.h"
#include "core/text/TextLines.h"

namespace {

const nuvrek::Text& wholeText()
{
    static const nuvrek::Text text = nuvrek::bench::generateCorpus();
    return text;
}

void BM_Harfler(benchmark::State& state)
{
    const auto& text = wholeText();
    nuvrek::LetterCounts counts;
    for (auto _ : state) {
        nuvrek::Harfler(text, counts);
        benchmark::DoNotOptimize(counts.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Harfler);

// The whole report, the echo of the selection into the pane included.
void BM_Letters(benchmark::State& state)
{
    const auto& text = wholeText();
    nuvrek::TextLines report;
    for (auto _ : state) {
        nuvrek::Letters(text, report);
        benchmark::DoNotOptimize(report.bytes().data());
    }
    state.counters["text_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Letters);

}  // namespace
