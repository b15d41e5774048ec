// Benchmarks of the word count report on the drawn and the marked corpus, fast and step by step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "Corpus.h"
#include "MarkedCorpus.h"
#include "StepByStepWordCount.h"
#include "core/letters/LetterStats.h"
#include "core/text/TextLines.h"
#include "core/words/SplitWords.h"
#include "core/words/WordCount.h"

namespace {

using nuvrek::Text;
using nuvrek::TextLines;

// The real text's size times `scale`, same vocabulary and law.
const TextLines& corpus(int scale)
{
    static const TextLines one(nuvrek::bench::generateCorpus());
    static const TextLines ten(nuvrek::bench::generateCorpus({.lines = 62360, .words = 800000}));
    return scale == 10 ? ten : one;
}

// The users' text's shape: one copy of the marked text, or ten back to back.
const TextLines& marked(int copies)
{
    static const Text text = nuvrek::bench::generateMarkedText();
    static const TextLines one(text);
    static const TextLines ten(nuvrek::bench::copiesOf(text, 10));
    return copies == 10 ? ten : one;
}

Text mostFrequentLetter(const TextLines& verses)
{
    nuvrek::LetterCounts counts;
    nuvrek::Harfler(verses.bytes(), counts);
    const auto top = std::max_element(counts.begin(), counts.end()) - counts.begin();
    return Text(nuvrek::letterTableEntry(static_cast<int>(top)));
}

// The most frequent token of at least three letters: a whole common word that
// is not also a piece of most other words.
Text commonWord(const TextLines& verses)
{
    std::unordered_map<std::string_view, int> counts;
    for (const auto word : nuvrek::splitWordViews(nuvrek::spaceSeparators(), verses.bytes()))
        if (word.size() >= 3 && word.find(':') == std::string_view::npos)
            ++counts[word];
    return Text(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                    return a.second < b.second;
                })->first);
}

void runWords(benchmark::State& state, const TextLines& verses, const Text& selection)
{
    TextLines report;
    for (auto _ : state) {
        nuvrek::words(selection, verses, report);
        benchmark::DoNotOptimize(report.bytes().data());
    }
    state.counters["report_lines"] = static_cast<double>(report.count());
    state.counters["selection_bytes"] = static_cast<double>(selection.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * verses.bytes().size()));
}

void BM_words_MostFrequentLetter(benchmark::State& state)
{
    const auto& verses = corpus(static_cast<int>(state.range(0)));
    runWords(state, verses, mostFrequentLetter(verses));
}
BENCHMARK(BM_words_MostFrequentLetter)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_words_CommonWord(benchmark::State& state)
{
    const auto& verses = corpus(static_cast<int>(state.range(0)));
    runWords(state, verses, commonWord(verses));
}
BENCHMARK(BM_words_CommonWord)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Alef, the selection the users make most: on the marked text it is in 44% of
// the words, which the report lists with their counts (8,203 distinct words).
void BM_words_Alef_Marked(benchmark::State& state)
{
    runWords(state, marked(static_cast<int>(state.range(0))), "\xC7");
}
BENCHMARK(BM_words_Alef_Marked)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_words_Alef_Drawn(benchmark::State& state)
{
    runWords(state, corpus(static_cast<int>(state.range(0))), "\xC7");
}
BENCHMARK(BM_words_Alef_Drawn)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Lines of one repeated letter against a pattern that almost matches them
// everywhere: the case that makes a naive search length times length.
void BM_words_RepetitiveLines(benchmark::State& state)
{
    static const TextLines verses = [] {
        Text text;
        for (int line = 0; line < 6236; ++line)
            text += std::string(4096, '\xC7') + "\r\n";
        return TextLines(text);
    }();
    runWords(state, verses, std::string(2000, '\xC7') + "\xC8");
}
BENCHMARK(BM_words_RepetitiveLines)->Unit(benchmark::kMillisecond);

// The step-by-step tally on the same selection, for comparison; `range(0)`
// is the share of the corpus's verses it is given, in percent.
void BM_wordsStepByStep_MostFrequentLetter(benchmark::State& state)
{
    const auto& whole = corpus(1);
    const auto percent = static_cast<std::size_t>(state.range(0));
    TextLines verses;
    for (std::int32_t i = 0; i < whole.count() * static_cast<std::int32_t>(percent) / 100; ++i)
        verses.append(whole.fullLine(i));
    const Text selection = mostFrequentLetter(whole);
    TextLines report;
    for (auto _ : state) {
        stepByStepWords(selection, verses, report);
        benchmark::DoNotOptimize(report.bytes().data());
    }
    state.counters["report_lines"] = static_cast<double>(report.count());
}
BENCHMARK(BM_wordsStepByStep_MostFrequentLetter)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_words_MostFrequentLetter_Share(benchmark::State& state)
{
    const auto& whole = corpus(1);
    const auto percent = static_cast<std::size_t>(state.range(0));
    TextLines verses;
    for (std::int32_t i = 0; i < whole.count() * static_cast<std::int32_t>(percent) / 100; ++i)
        verses.append(whole.fullLine(i));
    runWords(state, verses, mostFrequentLetter(whole));
}
BENCHMARK(BM_words_MostFrequentLetter_Share)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
