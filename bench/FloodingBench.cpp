// Hash flooding, one pair per table keyed by input: input crafted against
// the hash the table used before it was seeded, and random input of the same
// shape. The reports themselves must stay within 2x of each other on the
// pair; the old tables, reproduced here as they were, show what the crafted
// input did to them.
#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Flooding.h"
#include "core/numbers/MirrorSeries.h"
#include "core/numbers/ValueSet.h"
#include "core/text/TextLines.h"
#include "core/words/SplitWords.h"
#include "core/words/WordCount.h"
#include "core/words/WordFrequency.h"

namespace {

using nuvrek::Text;
using nuvrek::TextLines;

// range(0): 1 for the crafted input, 0 for the random one.
bool crafted(const benchmark::State& state)
{
    return state.range(0) == 1;
}

// ---- Word Count's token tally: 40,000 tokens holding alef, ten to a verse.

constexpr std::size_t tallyWords = 40000;
const char alef = '\xC7';

const std::vector<std::string>& tallyTokens(bool craftedInput)
{
    static const auto craftedWords = flooding::wordsOfOneStdHash(tallyWords, alef);
    static const auto randomWords = flooding::randomWords(tallyWords, alef);
    return craftedInput ? craftedWords : randomWords;
}

void BM_WordCount_Flood(benchmark::State& state)
{
    const TextLines verses(flooding::joinWords(tallyTokens(crafted(state)), 10));
    TextLines report;
    for (auto _ : state) {
        nuvrek::words(std::string_view(&alef, 1), verses, report);
        benchmark::DoNotOptimize(report.bytes().data());
    }
    state.SetLabel(crafted(state) ? "crafted" : "random");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * tallyWords));
}
BENCHMARK(BM_WordCount_Flood)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The tally as it was: std::unordered_map hashing with std::hash, on the
// first range(1) tokens (the crafted 40,000 take a minute).
void BM_OldTally_Flood(benchmark::State& state)
{
    const auto& all = tallyTokens(crafted(state));
    const std::vector<std::string> tokens(all.begin(), all.begin() + state.range(1));
    for (auto _ : state) {
        struct Hash {
            using is_transparent = void;
            std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
        };
        std::unordered_map<Text, std::int64_t, Hash, std::equal_to<>> counts;
        for (const std::string& token : tokens) {
            if (const auto found = counts.find(std::string_view(token)); found != counts.end())
                ++found->second;
            else
                counts.emplace(token, 1);
        }
        benchmark::DoNotOptimize(counts.size());
    }
    state.SetLabel(crafted(state) ? "crafted" : "random");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * tokens.size()));
}
BENCHMARK(BM_OldTally_Flood)->Args({1, 10000})->Args({0, 10000})->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- Word Frequency's word table: 80,000 distinct words.

constexpr std::size_t frequencyWords = 80000;

const Text& frequencySelection(bool craftedInput)
{
    static const Text craftedText = flooding::joinWords(flooding::wordsOfOneStdHash(frequencyWords, '\xC8'), 12);
    static const Text randomText = flooding::joinWords(flooding::randomWords(frequencyWords, '\xC8'), 12);
    return craftedInput ? craftedText : randomText;
}

void BM_WordFrequency_Flood(benchmark::State& state)
{
    const Text& selection = frequencySelection(crafted(state));
    TextLines report;
    for (auto _ : state) {
        nuvrek::wordfreq(selection, report);
        benchmark::DoNotOptimize(report.bytes().data());
    }
    state.SetLabel(crafted(state) ? "crafted" : "random");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * frequencyWords));
}
BENCHMARK(BM_WordFrequency_Flood)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The word numbering as it was: linear probing on std::hash, doubled when
// half full, comparing a word only where the whole hash is equal.
class OldWordNumbers {
public:
    std::int32_t numberOf(std::string_view word)
    {
        if (2 * (hashes_.size() + 1) > slots_.size())
            grow();
        const std::size_t h = std::hash<std::string_view>{}(word);
        std::size_t at = h & (slots_.size() - 1);
        for (; slots_[at] >= 0; at = (at + 1) & (slots_.size() - 1)) {
            const auto id = static_cast<std::size_t>(slots_[at]);
            if (hashes_[id] == h && words_[id] == word)
                return slots_[at];
        }
        slots_[at] = static_cast<std::int32_t>(hashes_.size());
        hashes_.push_back(h);
        words_.push_back(word);
        return slots_[at];
    }

private:
    void grow()
    {
        slots_.assign(std::max<std::size_t>(1024, slots_.size() * 2), -1);
        for (std::size_t id = 0; id < hashes_.size(); ++id) {
            std::size_t at = hashes_[id] & (slots_.size() - 1);
            while (slots_[at] >= 0)
                at = (at + 1) & (slots_.size() - 1);
            slots_[at] = static_cast<std::int32_t>(id);
        }
    }

    std::vector<std::int32_t> slots_;
    std::vector<std::size_t> hashes_;
    std::vector<std::string_view> words_;
};

// On the first range(1) words.
void BM_OldWordNumbers_Flood(benchmark::State& state)
{
    auto words = nuvrek::splitWordViews(nuvrek::spaceSeparators(), frequencySelection(crafted(state)));
    words.resize(static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) {
        OldWordNumbers numbers;
        std::int32_t last = 0;
        for (const std::string_view word : words)
            last = numbers.numberOf(word);
        benchmark::DoNotOptimize(last);
    }
    state.SetLabel(crafted(state) ? "crafted" : "random");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
}
BENCHMARK(BM_OldWordNumbers_Flood)->Args({1, 20000})->Args({0, 20000})->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- The mirror series' value set: 40,000 values.

constexpr std::size_t seriesValues = 40000;

const std::vector<std::int32_t>& values(bool craftedInput)
{
    static const auto craftedValues = flooding::valuesInFirstSlots(seriesValues);
    static const auto randomValues = flooding::randomValues(seriesValues);
    return craftedInput ? craftedValues : randomValues;
}

void BM_PelvunSeries_Flood(benchmark::State& state)
{
    const Text number = flooding::joinValues(values(crafted(state)));
    TextLines results;
    for (auto _ : state) {
        nuvrek::PelvunSeries(number, results);
        benchmark::DoNotOptimize(results.bytes().data());
    }
    state.SetLabel(crafted(state) ? "crafted" : "random");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * seriesValues));
}
BENCHMARK(BM_PelvunSeries_Flood)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The value set as it was: Fibonacci hashing and linear probing, built from
// the values and asked for each of them.
void BM_OldValueSet_Flood(benchmark::State& state)
{
    const auto& input = values(crafted(state));
    for (auto _ : state) {
        const unsigned bits = flooding::oldValueSetBits(input.size());
        std::vector<std::uint32_t> slots(std::size_t{1} << bits, 0);
        std::vector<bool> used(slots.size(), false);
        const std::size_t mask = slots.size() - 1;
        for (const std::int32_t value : input) {
            const auto key = static_cast<std::uint32_t>(value);
            std::size_t slot = flooding::oldValueSetSlot(value, bits);
            while (used[slot] && slots[slot] != key)
                slot = (slot + 1) & mask;
            slots[slot] = key;
            used[slot] = true;
        }
        benchmark::DoNotOptimize(slots.data());
    }
    state.SetLabel(crafted(state) ? "crafted" : "random");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * seriesValues));
}
BENCHMARK(BM_OldValueSet_Flood)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// The value set alone, built and asked for each value.
void BM_ValueSet_Flood(benchmark::State& state)
{
    const auto& input = values(crafted(state));
    for (auto _ : state) {
        const nuvrek::ValueSet set(input);
        std::size_t present = 0;
        for (const std::int32_t value : input)
            present += set.contains(value) ? 1 : 0;
        benchmark::DoNotOptimize(present);
    }
    state.SetLabel(crafted(state) ? "crafted" : "random");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * seriesValues));
}
BENCHMARK(BM_ValueSet_Flood)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
