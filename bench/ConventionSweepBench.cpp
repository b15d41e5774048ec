// Benchmarks of the convention sweep on the generated corpus read as a UTF-8 file: every combination of each table, and the tables built one by one beside it.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Corpus.h"
#include "HeapPeak.h"
#include "codec/Utf8Edge.h"
#include "codec/VerseFileReader.h"
#include "core/study/ConventionSweep.h"
#include "core/study/FilterWithChance.h"
#include "core/study/Listings.h"
#include "core/study/SweepRanges.h"
#include "core/text/TextLines.h"

namespace {

// The corpus as a UTF-8 verse file's bytes, the real text's size.
const std::string& utf8Corpus()
{
    static const std::string bytes = nuvrek::codec::windows1256ToUtf8(nuvrek::bench::generateCorpus());
    return bytes;
}

// The file's text under a reading, read as the command line reads it.
nuvrek::Text readUnder(const nuvrek::ReadingRules& rules)
{
    return nuvrek::codec::versesFromBytes(utf8Corpus(), true, rules).text;
}

// Every choice of `table` varied: 192 combinations of a UTF-8 file's verse
// or chapter table, 384 of its word table with the plain form.
nuvrek::SweepRequest everyChoice(nuvrek::ChanceTable table, std::optional<std::int64_t> multipleOf)
{
    nuvrek::SweepRequest request;
    request.table = table;
    for (const nuvrek::SweptChoice choice : nuvrek::everySweptChoice())
        if (choice != nuvrek::SweptChoice::plain || table == nuvrek::ChanceTable::words)
            request.vary.push_back(choice);
    request.filter.multipleOf = multipleOf;
    return request;
}

// The whole sweep, the file read under each of its four readings included,
// and the ranges' lines; then the heap's peak during one sweep. range(0) is
// the divisor of "multiple of", 0 for none.
void BM_sweepEveryChoice(benchmark::State& state, nuvrek::ChanceTable table)
{
    utf8Corpus();
    const std::optional<std::int64_t> divisor =
        state.range(0) == 0 ? std::nullopt : std::optional<std::int64_t>(state.range(0));
    const nuvrek::SweepRequest request = everyChoice(table, divisor);
    std::size_t combinations = 0;
    for (auto _ : state) {
        const nuvrek::ConventionSweep sweep = nuvrek::sweepConventions(request, readUnder);
        const std::vector<std::string> lines = nuvrek::figureRangeLines(sweep);
        combinations = sweep.rows.size();
        benchmark::DoNotOptimize(lines.data());
    }
    heap::startWatching();
    {
        const nuvrek::ConventionSweep sweep = nuvrek::sweepConventions(request, readUnder);
        benchmark::DoNotOptimize(sweep.rows.data());
        state.counters["peak_heap_MB"] = static_cast<double>(heap::stopWatching()) / (1 << 20);
    }
    state.counters["combinations"] = static_cast<double>(combinations);
}
BENCHMARK_CAPTURE(BM_sweepEveryChoice, verses, nuvrek::ChanceTable::verses)
    ->Arg(0)
    ->Arg(19)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_sweepEveryChoice, chapters, nuvrek::ChanceTable::chapters)
    ->Arg(0)
    ->Arg(19)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_sweepEveryChoice, words, nuvrek::ChanceTable::words)
    ->Arg(0)
    ->Arg(19)
    ->Unit(benchmark::kMillisecond);

// The same verse sweep the long way, for comparison: each combination's
// table and pieces built under its convention and its totals row read
// (the file read once a reading, as the sweep reads it).
void BM_verseTablesOneByOne(benchmark::State& state)
{
    const nuvrek::SweepRequest request = everyChoice(nuvrek::ChanceTable::verses, 19);
    // The combinations' conventions, without their figures.
    nuvrek::SweepRequest bare = request;
    bare.filter = {};
    const nuvrek::ConventionSweep shape =
        nuvrek::sweepConventions(bare, [](const nuvrek::ReadingRules&) { return nuvrek::Text(); });
    for (auto _ : state) {
        std::int64_t sum = 0;
        std::map<std::pair<int, int>, nuvrek::TextLines> readings;
        for (const nuvrek::SweptConvention& combination : shape.rows) {
            const nuvrek::ReadingRules& rules = combination.choices.reading;
            const auto key =
                std::make_pair(static_cast<int>(rules.superscriptAlef), static_cast<int>(rules.lookAlikes));
            if (!readings.count(key))
                readings.emplace(key, nuvrek::TextLines(readUnder(rules)));
            const nuvrek::TextLines& lines = readings.at(key);
            const nuvrek::Convention convention(combination.choices);
            const nuvrek::VerseTable table = nuvrek::buildVerseTable(lines, nullptr, convention);
            const nuvrek::TextPieces pieces = nuvrek::textPieces(table, convention);
            const nuvrek::VerseSelection all = nuvrek::selectVerses(table, "");
            const nuvrek::FilteredRows kept = nuvrek::filterVerseRows(table, pieces, all.rows, request.filter);
            const nuvrek::ChanceAnswers answers = nuvrek::answersAtOnce(*kept.chance);
            const nuvrek::VerseListing listing(table, all, all.rows, nuvrek::Totals::with);
            sum += listing.cell(listing.rowCount() - 1, 5).number + (answers.logLetters ? 1 : 0);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["combinations"] = static_cast<double>(shape.rows.size());
}
BENCHMARK(BM_verseTablesOneByOne)->Unit(benchmark::kMillisecond);

}  // namespace
