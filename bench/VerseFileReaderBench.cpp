// Benchmarks of reading UTF-8 and Windows-1256 verse files through the codec's reader.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Corpus.h"
#include "TemporaryFile.h"
#include "Utf8Text.h"
#include "codec/Utf8Edge.h"
#include "codec/VerseFileReader.h"
#include "core/text/VerseFile.h"

namespace {

// A UTF-8 verse text as published, of at least `size` bytes: "s:v " then
// words of Arabic letters with vowel marks, alef wasla at the start of some
// words, superscript alef, alef with a combining hamza and small high marks
// here and there, LF after each
// verse. Fixed seed.
std::string publishedUtf8Text(std::size_t size)
{
    std::mt19937 random(19);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::u32string letters =
        U"\u0621\u0623\u0627\u0628\u062A\u062B\u062C\u062D\u062E\u062F\u0630\u0631\u0632"
        U"\u0633\u0634\u0635\u0636\u0637\u0638\u0639\u063A\u0641\u0642\u0643\u0644\u0645"
        U"\u0646\u0647\u0648\u064A\u0629\u0649";
    std::string text = "\xEF\xBB\xBF";
    for (int chapter = 1; text.size() < size; ++chapter) {
        for (int verse = 1; verse <= 200 && text.size() < size; ++verse) {
            std::u32string line;
            for (const char c : std::to_string(chapter) + ":" + std::to_string(verse))
                line += static_cast<char32_t>(c);
            for (int w = between(4, 10); w > 0; --w) {
                line += U' ';
                if (chance(0.15))
                    line += U"\u0671\u0644";
                for (int l = between(2, 6); l > 0; --l) {
                    line += letters[static_cast<std::size_t>(between(0, static_cast<int>(letters.size()) - 1))];
                    if (chance(0.7))
                        line += static_cast<char32_t>(between(0x064B, 0x0652));
                    if (chance(0.03))
                        line += U'\u0670';
                    if (chance(0.01))
                        line += U"\u0627\u0654";
                }
                if (chance(0.08)) {
                    line += U' ';
                    line += static_cast<char32_t>(between(0x06D6, 0x06ED));
                }
            }
            text += utf8(line) + "\n";
        }
    }
    return text;
}

constexpr std::size_t publishedSize = 700 * 1000;

void setCounters(benchmark::State& state, const nuvrek::codec::LoadedVerses& verses)
{
    state.counters["bytes_read"] = static_cast<double>(verses.summary.bytesRead);
    state.counters["lines"] = static_cast<double>(verses.summary.lines);
    state.counters["left_out"] = static_cast<double>(verses.summary.leftOutCount());
    state.counters["mapped"] = static_cast<double>(verses.summary.mappedCount());
}

// A 700 KB UTF-8 verse file read, detected, converted and put through the
// loader's rules, with its summary.
void BM_LoadUtf8VerseFile(benchmark::State& state)
{
    const nuvrek::bench::TemporaryFile file(publishedUtf8Text(publishedSize));
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::codec::readVerseFile(file.path()));
    setCounters(state, nuvrek::codec::readVerseFile(file.path()));
}
BENCHMARK(BM_LoadUtf8VerseFile)->Unit(benchmark::kMillisecond);

// A Windows-1256 verse file of the real text's size through the same path,
// against the loader alone: telling it is not UTF-8 costs next to nothing.
void BM_LoadWindows1256VerseFile(benchmark::State& state)
{
    const nuvrek::bench::TemporaryFile file(nuvrek::bench::generateCorpus());
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::codec::readVerseFile(file.path()));
    setCounters(state, nuvrek::codec::readVerseFile(file.path()));
}
BENCHMARK(BM_LoadWindows1256VerseFile)->Unit(benchmark::kMillisecond);

void BM_LoadWindows1256VerseFileWithoutDetection(benchmark::State& state)
{
    const nuvrek::bench::TemporaryFile file(nuvrek::bench::generateCorpus());
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::verseTextFromBytes(nuvrek::readVerseFileBytes(file.path())));
}
BENCHMARK(BM_LoadWindows1256VerseFileWithoutDetection)->Unit(benchmark::kMillisecond);

// A UTF-8 verse file that converts in full (the real text's size written in
// UTF-8), read the way --utf8 used to: the loader's rules, the strict
// converter, then the rules again ...
void BM_ConvertibleUtf8VerseFileThroughRulesTwice(benchmark::State& state)
{
    const nuvrek::bench::TemporaryFile file(nuvrek::codec::windows1256ToUtf8(nuvrek::bench::generateCorpus()));
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::verseTextFromBytes(nuvrek::codec::utf8ToWindows1256(
            nuvrek::verseTextFromBytes(nuvrek::readVerseFileBytes(file.path())), "verses")));
}
BENCHMARK(BM_ConvertibleUtf8VerseFileThroughRulesTwice)->Unit(benchmark::kMillisecond);

// ... and the way it is read now: the bytes once, converted, the rules once.
void BM_ConvertibleUtf8VerseFileThroughRulesOnce(benchmark::State& state)
{
    const nuvrek::bench::TemporaryFile file(nuvrek::codec::windows1256ToUtf8(nuvrek::bench::generateCorpus()));
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvrek::codec::readVerseFile(file.path(), true));
}
BENCHMARK(BM_ConvertibleUtf8VerseFileThroughRulesOnce)->Unit(benchmark::kMillisecond);

}  // namespace
