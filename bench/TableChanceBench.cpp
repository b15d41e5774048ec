// Benchmarks of a table's chance question as a "multiple of" keystroke asks it: the rows filtered, the letters null and the draws; and a sweep of divisors.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "Corpus.h"
#include "core/study/DivisorSweep.h"
#include "core/study/FilterWithChance.h"
#include "core/study/WordTable.h"
#include "core/text/TextLines.h"

namespace {

// Holds both study tables of one generated corpus with the text pieces worked out from its verse
// table, so the questions timed below start from ready tables.
struct Text {
    nuvrek::StudyTables tables;
    nuvrek::TextPieces pieces;
};

// The real text's size times `scale`.
const Text& text(int scale)
{
    // Pieces are set only after the tables exist, because textPieces reads the verse table just
    // built.
    static const auto build = [](const nuvrek::bench::CorpusShape& shape) {
        const nuvrek::TextLines lines(nuvrek::bench::generateCorpus(shape));
        Text built{nuvrek::buildStudyTables(lines, nuvrek::WordForm::asWritten), {}};
        built.pieces = nuvrek::textPieces(built.tables.verses);
        return built;
    };
    // Control passes through both declarations on the first call, so that call builds both
    // corpora, the ten-times one too, and every later call returns the same objects.
    static const Text one = build({});
    // 62,360 lines is ten times the real text's 6,236 verses.
    static const Text ten = build({.lines = 62360, .words = 800000});
    return scale == 10 ? ten : one;
}

// Row indexes from zero to count minus one: everyRow(4) gives 0, 1, 2, 3.
std::vector<std::int32_t> everyRow(std::size_t count)
{
    std::vector<std::int32_t> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// Every verse, or a half of them (the draws asked too), at divisor range(1).
void BM_verseQuestionAtOnce(benchmark::State& state)
{
    const Text& corpus = text(static_cast<int>(state.range(0)));
    const nuvrek::VerseTable& verses = corpus.tables.verses;
    std::vector<std::int32_t> rows = everyRow(verses.rows.size());
    // A nonzero third argument keeps only the first half of the indexes: 10 rows become rows 0 to
    // 4.
    if (state.range(2) != 0)
        rows.resize(rows.size() / 2);
    // No value limit, only the divisor from the second argument.
    const nuvrek::ValueFilter filter{std::nullopt, state.range(1)};
    for (auto _ : state) {
        const nuvrek::FilteredRows filtered = nuvrek::filterVerseRows(verses, corpus.pieces, rows, filter);
        const nuvrek::ChanceAnswers answers = nuvrek::answersAtOnce(*filtered.chance);
        benchmark::DoNotOptimize(answers.logLetters);
    }
}
// Six runs at the real size (three divisors, whole or half) plus two at ten times the size with
// every verse.
BENCHMARK(BM_verseQuestionAtOnce)
    ->ArgsProduct({{1}, {10, 19, 1000}, {0, 1}})
    ->Args({10, 19, 0})
    ->Args({10, 1000, 0})
    ->Unit(benchmark::kMillisecond);

void BM_wordQuestionAtOnce(benchmark::State& state)
{
    const Text& corpus = text(static_cast<int>(state.range(0)));
    const nuvrek::WordTable& words = corpus.tables.words;
    const std::vector<std::int32_t> rows = everyRow(words.rows.size());
    const nuvrek::ValueFilter filter{std::nullopt, state.range(1)};
    for (auto _ : state) {
        const nuvrek::FilteredRows filtered =
            nuvrek::filterWordRows(words, nuvrek::WordForm::asWritten, corpus.pieces, rows, filter);
        const nuvrek::ChanceAnswers answers = nuvrek::answersAtOnce(*filtered.chance);
        benchmark::DoNotOptimize(answers.logLetters);
    }
}
BENCHMARK(BM_wordQuestionAtOnce)->ArgsProduct({{1, 10}, {10, 19, 1000}})->Unit(benchmark::kMillisecond);

// divisor-sweep --table word --divisors 2-1000 --shuffles 0, less reading the file.
void BM_wordSweepWithoutShuffles(benchmark::State& state)
{
    const Text& corpus = text(1);
    const nuvrek::WordTable& words = corpus.tables.words;
    // The rows kept at divisor 1 give both the chance state and the values the sweep reads.
    const nuvrek::FilteredRows kept = nuvrek::filterWordRows(words, nuvrek::WordForm::asWritten, corpus.pieces,
                                                             everyRow(words.rows.size()), {std::nullopt, 1});
    std::vector<std::int64_t> values;
    for (const std::int32_t row : kept.rows)
        values.push_back(words.rows[static_cast<std::size_t>(row)].figures.value);
    // 999 divisors filled by iota from 2, so they run 2, 3, … 1000.
    std::vector<std::int64_t> divisors(999);
    std::iota(divisors.begin(), divisors.end(), 2);
    for (auto _ : state) {
        // The last argument 0 is the shuffle count, so no draws are made.
        const auto family = nuvrek::sweepDivisors(*kept.chance, values, divisors, 0);
        benchmark::DoNotOptimize(family.data());
    }
}
BENCHMARK(BM_wordSweepWithoutShuffles)->Unit(benchmark::kMillisecond);

}  // namespace
