// Benchmarks of the concordance of the most frequent letter, and of its report as a TSV file.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Corpus.h"
#include "core/study/Concordance.h"
#include "core/text/TextLines.h"
#include "tables/TsvWriter.h"

namespace {

// The real text's size; twice it stands for a text whose most frequent
// letter is twice as frequent as the generated one's.
const nuvrek::TextLines& corpus(int scale = 1)
{
    static const nuvrek::TextLines one(nuvrek::bench::generateCorpus());
    static const nuvrek::TextLines two(nuvrek::bench::generateCorpus({.lines = 12472, .words = 160000}));
    return scale == 2 ? two : one;
}

// The letter the corpus holds most often: the selection with the most rows.
std::string mostFrequentLetter()
{
    return nuvrek::bench::mostFrequentLetter(corpus().bytes());
}

void BM_concordance(benchmark::State& state)
{
    const std::string letter = mostFrequentLetter();
    const auto order = static_cast<nuvrek::ConcordanceSort>(state.range(0));
    const nuvrek::TextLines& verses = corpus(static_cast<int>(state.range(1)));
    std::size_t rows = 0;
    for (auto _ : state) {
        nuvrek::Concordance concordance = nuvrek::buildConcordance(verses, letter);
        if (order != nuvrek::ConcordanceSort::line)
            nuvrek::sortConcordance(concordance, order);
        rows = concordance.rows.size();
        benchmark::DoNotOptimize(concordance.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(order == nuvrek::ConcordanceSort::line ? "line order" : "sorted by the words before");
}
BENCHMARK(BM_concordance)
    ->Args({static_cast<int>(nuvrek::ConcordanceSort::line), 1})
    ->Args({static_cast<int>(nuvrek::ConcordanceSort::before), 1})
    ->Args({static_cast<int>(nuvrek::ConcordanceSort::line), 2})
    ->Unit(benchmark::kMillisecond);

// What the report does: the rows and their TSV file.
void BM_concordanceReport(benchmark::State& state)
{
    const std::string letter = mostFrequentLetter();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const nuvrek::Concordance concordance = nuvrek::buildConcordance(corpus(), letter);
        const std::string tsv =
            nuvrek::tables::writeTsv(nuvrek::ConcordanceListing(concordance), nuvrek::tables::TsvText::windows1256);
        bytes = tsv.size();
        benchmark::DoNotOptimize(tsv.data());
    }
    state.counters["tsv_MB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_concordanceReport)->Unit(benchmark::kMillisecond);

}  // namespace
