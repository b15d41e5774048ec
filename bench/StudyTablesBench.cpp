// Benchmarks of the verse and word tables on the generated corpus: building, selecting and writing them.
#include <benchmark/benchmark.h>

#include "Corpus.h"
#include "HeapPeak.h"
#include "core/study/Convention.h"
#include "core/study/Listings.h"
#include "core/study/TableChance.h"
#include "core/study/VerseTable.h"
#include "core/study/WordTable.h"
#include "core/text/TextLines.h"
#include "tables/CsvWriter.h"
#include "tables/JsonWriter.h"
#include "tables/TsvWriter.h"

namespace {

using nuvrek::TextLines;

// The real text's size times `scale`, same vocabulary and law.
const TextLines& corpus(int scale)
{
    static const TextLines one(nuvrek::bench::generateCorpus());
    static const TextLines ten(nuvrek::bench::generateCorpus({.lines = 62360, .words = 800000}));
    return scale == 10 ? ten : one;
}

const nuvrek::VerseTable& verseTable(int scale)
{
    static const nuvrek::VerseTable one = nuvrek::buildVerseTable(corpus(1));
    static const nuvrek::VerseTable ten = nuvrek::buildVerseTable(corpus(10));
    return scale == 10 ? ten : one;
}

void countBytes(benchmark::State& state, const TextLines& verses)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * verses.bytes().size()));
}

// Both tables of the whole text in one reading of the verse pane: what the
// window's study tables build before any filter.
void BM_bothTables(benchmark::State& state)
{
    const TextLines& verses = corpus(static_cast<int>(state.range(0)));
    std::size_t words = 0;
    for (auto _ : state) {
        const auto tables = nuvrek::buildStudyTables(verses, nuvrek::WordForm::asWritten);
        words = tables.words.rows.size();
        benchmark::DoNotOptimize(tables.words.rows.size());
    }
    heap::startWatching();
    {
        const auto tables = nuvrek::buildStudyTables(verses, nuvrek::WordForm::asWritten);
        benchmark::DoNotOptimize(tables.words.rows.size());
        state.counters["peak_heap_MB"] = static_cast<double>(heap::stopWatching()) / (1 << 20);
    }
    state.counters["distinct_words"] = static_cast<double>(words);
    countBytes(state, verses);
}
BENCHMARK(BM_bothTables)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The conventions the tables are timed under: the default, one that only
// revalues, and every choice away from its default at once (merges and the
// shadda's doubling, the slowest reading).
nuvrek::Convention conventionNumbered(int which)
{
    nuvrek::ConventionChoices choices;
    if (which >= 1)
        choices.values = nuvrek::ValueSystem::maghribi;
    if (which >= 2) {
        choices.hamza = nuvrek::HamzaRule::seat;
        choices.tehMarbuta = nuvrek::TehMarbutaRule::heh;
        choices.alefMaksura = nuvrek::AlefMaksuraRule::yeh;
        choices.shadda = nuvrek::ShaddaRule::doubled;
    }
    return nuvrek::Convention(choices);
}

// Both tables and the text's pieces for the chance, under a convention: a
// convention other than the default may cost at most 1.5 times the
// default's time.
void BM_bothTablesUnder(benchmark::State& state, int which)
{
    const TextLines& verses = corpus(static_cast<int>(state.range(0)));
    const nuvrek::Convention convention = conventionNumbered(which);
    for (auto _ : state) {
        const auto tables = nuvrek::buildStudyTables(verses, nuvrek::WordForm::asWritten, convention);
        const nuvrek::TextPieces pieces = nuvrek::textPieces(tables.verses, convention);
        benchmark::DoNotOptimize(tables.words.rows.size());
        benchmark::DoNotOptimize(pieces.words.data());
    }
    countBytes(state, verses);
}
BENCHMARK_CAPTURE(BM_bothTablesUnder, standard, 0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_bothTablesUnder, maghribi, 1)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_bothTablesUnder, everyChoice, 2)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_verseTable(benchmark::State& state)
{
    const TextLines& verses = corpus(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::buildVerseTable(verses).rows.size());
    countBytes(state, verses);
}
BENCHMARK(BM_verseTable)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_wordTable(benchmark::State& state, nuvrek::WordForm form)
{
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::buildWordTable(verseTable(scale), form).rows.size());
    countBytes(state, corpus(scale));
}
BENCHMARK_CAPTURE(BM_wordTable, asWritten, nuvrek::WordForm::asWritten)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_wordTable, plain, nuvrek::WordForm::plain)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The selection step alone, with the most common letter of the corpus: it
// keeps nearly every verse and splits each.
void BM_selectVerses(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::selectVerses(verseTable(scale), "\xC7").rows.size());
    countBytes(state, corpus(scale));
}
BENCHMARK(BM_selectVerses)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Writing the whole verse table in each format, texts included.
void BM_writeVerseTable(benchmark::State& state, int format)
{
    const int scale = static_cast<int>(state.range(0));
    const nuvrek::VerseSelection all = nuvrek::selectVerses(verseTable(scale), "");
    const nuvrek::VerseListing listing(verseTable(scale), all, all.rows, nuvrek::Totals::with);
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string out = format == 0   ? nuvrek::tables::writeTsv(listing, nuvrek::tables::TsvText::utf8)
                                : format == 1 ? nuvrek::tables::writeCsv(listing)
                                              : nuvrek::tables::writeJson(listing);
        size = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["output_MB"] = static_cast<double>(size) / (1 << 20);
    countBytes(state, corpus(scale));
}
BENCHMARK_CAPTURE(BM_writeVerseTable, tsvUtf8, 0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_writeVerseTable, csv, 1)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_writeVerseTable, json, 2)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
