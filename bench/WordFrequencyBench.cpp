// Benchmarks of the frequency report on the drawn and the marked text, ten times either, and the first 5000 words.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "Corpus.h"
#include "HeapPeak.h"
#include "MarkedCorpus.h"
#include "StepByStepWordFrequency.h"
#include "core/letters/Cleaning.h"
#include "core/text/TextLines.h"
#include "core/words/SplitWords.h"
#include "core/words/WordFrequency.h"

namespace {

using nuvrek::Text;

std::size_t wordCount(const Text& selection)
{
    return nuvrek::splitWordViews(nuvrek::spaceSeparators(), nuvrek::Temizle2(selection)).size();
}

// The start of `text` up to the end of its `count`th word once cleaned; verse
// numbers standing alone are no words.
Text firstWords(const Text& text, std::size_t count)
{
    std::size_t seen = 0, end = text.size();
    nuvrek::forEachWord(nuvrek::spaceSeparators(), text, [&](std::string_view token) {
        if (seen < count && !nuvrek::Temizle2(token).empty() && ++seen == count)
            end = static_cast<std::size_t>(token.data() + token.size() - text.data());
    });
    Text prefix = text.substr(0, end);
    if (wordCount(prefix) != count)
        throw std::logic_error("the corpus prefix does not hold the words asked for");
    return prefix;
}

const Text& wholeText()
{
    static const Text text = nuvrek::bench::generateCorpus();
    return text;
}

const Text& tenTimesLarger()
{
    static const Text text = nuvrek::bench::generateCorpus({.lines = 62360, .words = 800000});
    return text;
}

// The users' text's shape: words with their marks, most of them met once;
// ten copies of it repeat every word and every run of words ten times.
const Text& markedText()
{
    static const Text text = nuvrek::bench::generateMarkedText();
    return text;
}

const Text& markedTenCopies()
{
    static const Text text = nuvrek::bench::copiesOf(markedText(), 10);
    return text;
}

const Text& first5000Words()
{
    static const Text text = firstWords(wholeText(), 5000);
    return text;
}

template <typename Report>
void runReport(benchmark::State& state, const Text& selection, Report report)
{
    nuvrek::TextLines pane;
    // Two runs outside the timing for the figures: the first leaves the pane
    // holding its text, so that the second shows the words, the record lines
    // and the heap the report needs at its peak beyond the selection and pane.
    report(selection, pane);
    heap::startWatching();
    report(selection, pane);
    const auto peak = static_cast<double>(heap::stopWatching());
    const auto words = static_cast<double>(wordCount(selection));
    state.counters["words"] = words;
    state.counters["records"] = static_cast<double>(pane.count() - 3);
    state.counters["peak_heap_MB"] = peak / (1 << 20);
    state.counters["heap_bytes_per_word"] = peak / words;

    for (auto _ : state) {
        report(selection, pane);
        benchmark::DoNotOptimize(pane.bytes().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * selection.size()));
}

void fast(std::string_view selection, nuvrek::LineList& pane)
{
    nuvrek::wordfreq(selection, pane);
}
void stepByStep(std::string_view selection, nuvrek::LineList& pane)
{
    stepByStepWordfreq(selection, pane);
}

void BM_Wordfreq_WholeText(benchmark::State& state)
{
    runReport(state, wholeText(), fast);
}
BENCHMARK(BM_Wordfreq_WholeText)->Unit(benchmark::kMillisecond);

void BM_Wordfreq_TenTimesLarger(benchmark::State& state)
{
    runReport(state, tenTimesLarger(), fast);
}
BENCHMARK(BM_Wordfreq_TenTimesLarger)->Unit(benchmark::kMillisecond);

void BM_Wordfreq_Marked(benchmark::State& state)
{
    runReport(state, markedText(), fast);
}
BENCHMARK(BM_Wordfreq_Marked)->Unit(benchmark::kMillisecond);

void BM_Wordfreq_MarkedTenCopies(benchmark::State& state)
{
    runReport(state, markedTenCopies(), fast);
}
BENCHMARK(BM_Wordfreq_MarkedTenCopies)->Unit(benchmark::kMillisecond);

// The two sizes in turn, each iteration timing both, and the best time of
// each: on a shared machine the load changes between two separate benchmarks,
// and the best of many paired runs is the fairest ratio.
void BM_Wordfreq_TenfoldRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    auto bestOf = [](double best, Clock::time_point from) {
        return std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - from).count());
    };
    nuvrek::TextLines pane;
    double whole = 1e30, tenfold = 1e30;
    for (auto _ : state) {
        auto from = Clock::now();
        nuvrek::wordfreq(wholeText(), pane);
        whole = bestOf(whole, from);
        from = Clock::now();
        nuvrek::wordfreq(tenTimesLarger(), pane);
        tenfold = bestOf(tenfold, from);
    }
    state.counters["whole_ms"] = whole;
    state.counters["tenfold_ms"] = tenfold;
    state.counters["ratio"] = tenfold / whole;
}
BENCHMARK(BM_Wordfreq_TenfoldRatio)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_Wordfreq_First5000Words(benchmark::State& state)
{
    runReport(state, first5000Words(), fast);
}
BENCHMARK(BM_Wordfreq_First5000Words)->Unit(benchmark::kMillisecond);

void BM_WordfreqStepByStep_First5000Words(benchmark::State& state)
{
    runReport(state, first5000Words(), stepByStep);
}
BENCHMARK(BM_WordfreqStepByStep_First5000Words)->Unit(benchmark::kMillisecond);

}  // namespace
