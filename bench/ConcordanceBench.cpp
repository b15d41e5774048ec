// Benchmarks of the concordance of the most frequent letter and of a letter in very long words: its time, and its report's heap peak against the bytes it writes.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Corpus.h"
#include "HeapPeak.h"
#include "core/study/Concordance.h"
#include "core/text/TextLines.h"
#include "tables/TableStream.h"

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

constexpr char alef = '\xC7';

// 50 lines of 4,096 alefs, 205 KB: every letter is a row whose match is a
// word of 4,096 letters, 840 MB of rows when the whole word was shown.
const nuvrek::TextLines& alefLines()
{
    static const nuvrek::TextLines lines = [] {
        std::string text;
        for (int i = 0; i < 50; ++i)
            text += std::string(4096, alef) + "\r\n";
        return nuvrek::TextLines(text);
    }();
    return lines;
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
        rows = concordance.size();
        benchmark::DoNotOptimize(concordance.row(0).match.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(order == nuvrek::ConcordanceSort::line ? "line order" : "sorted by the words before");
}
BENCHMARK(BM_concordance)
    ->Args({static_cast<int>(nuvrek::ConcordanceSort::line), 1})
    ->Args({static_cast<int>(nuvrek::ConcordanceSort::before), 1})
    ->Args({static_cast<int>(nuvrek::ConcordanceSort::line), 2})
    ->Unit(benchmark::kMillisecond);

// What the report does, as TSV to a sink that only counts: in line order
// each row is written as it is made, sorted the rows are held first. The
// heap's peak (the verses, read before, left out) against the bytes written.
void BM_concordanceReport(benchmark::State& state)
{
    const bool longWords = state.range(0) == 1;
    const auto order = static_cast<nuvrek::ConcordanceSort>(state.range(1));
    const nuvrek::TextLines& verses = longWords ? alefLines() : corpus();
    const std::string letter = longWords ? std::string(1, alef) : mostFrequentLetter();
    std::size_t bytes = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        heap::startWatching();
        bytes = 0;
        nuvrek::tables::TableStream table(
            nuvrek::tables::TableWriter(nuvrek::tables::TableFormat::tsv, nuvrek::tables::TsvText::windows1256,
                                        nuvrek::concordanceColumns()),
            [&](std::string_view written) { bytes += written.size(); });
        if (order == nuvrek::ConcordanceSort::line) {
            nuvrek::forEachConcordanceRow(
                verses, letter, nuvrek::defaultConcordanceContext,
                [&](const nuvrek::ConcordanceRow& row, const nuvrek::ConcordanceRowWords&) { table.row(row.cells()); });
        } else {
            nuvrek::Concordance concordance =
                nuvrek::buildConcordance(verses, letter, nuvrek::defaultConcordanceContext, {true, false});
            nuvrek::sortConcordance(concordance, order);
            for (std::size_t i = 0; i < concordance.size(); ++i)
                table.row(concordance.row(i).cells());
        }
        table.finish();
        peak = heap::stopWatching();
    }
    state.counters["out_MB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["peak_per_out"] = static_cast<double>(peak) / static_cast<double>(std::max<std::size_t>(bytes, 1));
    state.SetLabel(std::string(longWords ? "50 lines of 4,096 alefs" : "the corpus's most frequent letter")
                   + (order == nuvrek::ConcordanceSort::line ? ", line order" : ", sorted by the words before"));
}
BENCHMARK(BM_concordanceReport)
    ->Args({0, static_cast<int>(nuvrek::ConcordanceSort::line)})
    ->Args({0, static_cast<int>(nuvrek::ConcordanceSort::before)})
    ->Args({1, static_cast<int>(nuvrek::ConcordanceSort::line)})
    ->Args({1, static_cast<int>(nuvrek::ConcordanceSort::before)})
    ->Unit(benchmark::kMillisecond);

}  // namespace
