// Counting the words and the runs of two to four words, level by level, without probing a table.
#include "core/words/SequenceCounts.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <span>

#include "core/errors.h"
#include "core/letters/Cleaning.h"
#include "core/text/TextHash.h"
#include "core/words/SplitWords.h"

namespace nuvrek {
namespace {

// Dense numbers for the distinct words, from 0 in order of first occurrence.
// Each new word is copied to the end of `spelling`, and `start` gets where it
// ends; the table holds the numbers alone and compares with those copies
// rather than with the text, so that what it reads is sized by the distinct
// words and stays in cache on a long text. It is abseil's table, hashing with
// a seed drawn for each process: no text can be written whose words all fall
// together and make each look-up walk the others.
class WordNumbers {
public:
    WordNumbers(std::string& spelling, std::vector<std::uint32_t>& start)
        : spelling_(spelling), start_(start), numbers_(0, Hash{this}, Equal{this})
    {
        start_.assign(1, 0);
    }
    WordNumbers(const WordNumbers&) = delete;
    WordNumbers& operator=(const WordNumbers&) = delete;

    // The number of `word`; a word not met before gets the next one.
    std::int32_t numberOf(std::string_view word)
    {
        // Where a spelling starts is 32-bit.
        if (spelling_.size() + word.size() > std::numeric_limits<std::uint32_t>::max())
            throw ETextTooLarge::moreDistinctWordBytesThan(std::numeric_limits<std::uint32_t>::max());
        // One probe: the number is made only when the word is new.
        return *numbers_.lazy_emplace(word, [&](const auto& construct) {
            spelling_ += word;
            start_.push_back(static_cast<std::uint32_t>(spelling_.size()));
            construct(static_cast<std::int32_t>(start_.size() - 2));
        });
    }

private:
    std::string_view spelled(std::int32_t id) const
    {
        const auto w = static_cast<std::size_t>(id);
        return std::string_view(spelling_).substr(start_[w], start_[w + 1] - start_[w]);
    }

    // Both hash and compare a number by its spelling, and take a word as it is.
    struct Hash {
        using is_transparent = void;
        const WordNumbers* owner;
        std::size_t operator()(std::string_view word) const { return TextHash{}(word); }
        std::size_t operator()(std::int32_t id) const { return (*this)(owner->spelled(id)); }
    };
    struct Equal {
        using is_transparent = void;
        const WordNumbers* owner;
        std::string_view of(std::string_view word) const { return word; }
        std::string_view of(std::int32_t id) const { return owner->spelled(id); }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const
        {
            return TextKeyEqual{}(of(a), of(b));
        }
    };

    std::string& spelling_;
    std::vector<std::uint32_t>& start_;
    HashSet<std::int32_t, Hash, Equal> numbers_;
};

// Calls visit(i), in order, for every i below `count` at which bits i and
// i + 1 are both set, skipping 64 positions at a time where none is.
template <typename Visit>
void forEachPairOfBits(const std::vector<std::uint64_t>& bits, std::size_t count, Visit visit)
{
    for (std::size_t j = 0; j * 64 < count; ++j) {
        const std::uint64_t next = j + 1 < bits.size() ? bits[j + 1] : 0;
        std::uint64_t both = bits[j] & ((bits[j] >> 1) | (next << 63));
        if (count - j * 64 < 64)
            both &= (std::uint64_t{1} << (count - j * 64)) - 1;
        for (; both != 0; both &= both - 1)
            visit(j * 64 + static_cast<std::size_t>(std::countr_zero(both)));
    }
}

using Level = SequenceCounts::Level;

constexpr std::size_t mostWords = std::numeric_limits<std::int32_t>::max() / 2;

// Counts the sequences of `length` words, from the sequences one word
// shorter (`heads`). A sequence is its head, the length - 1 words from the
// same position, followed by its last word; it can repeat only where its head
// and its tail (the length - 1 words from the next position) both repeat.
// Those positions are grouped by the class of their head with a counting
// sort, in text order within a group; in a group, a mark per word tells the
// sequences apart by their last word. Every table is an array indexed by a
// number, so nothing probes; apart from the two scatters (into the groups and
// back to text order) every access is sequential, or falls in a bitmap of the
// positions or in a table the size of the vocabulary or of one group.
Level countLonger(std::size_t length, const Level& heads, const std::vector<std::int32_t>& wordAt, std::size_t words,
                  std::vector<std::uint8_t>& firsts)
{
    const std::size_t count = wordAt.size() - (length - 1);
    auto headClass = [&](std::size_t i) { return static_cast<std::size_t>(heads.mark[i] >> 1); };

    // groupStart[h]: where the group of head class h starts in `grouped`.
    std::vector<std::uint32_t> groupStart(heads.classCount.size() + 1, 0);
    forEachPairOfBits(heads.repeatsBit, count, [&](std::size_t i) { ++groupStart[headClass(i) + 1]; });
    for (std::size_t h = 1; h < groupStart.size(); ++h)
        groupStart[h] += groupStart[h - 1];
    struct Entry {
        std::uint32_t position;
        std::int32_t sequence;  // first the last word, then the sequence's provisional number
    };
    // Every entry is written by the scatter, so none is set beforehand.
    const std::size_t entries = groupStart.back();
    const auto grouped = std::make_unique_for_overwrite<Entry[]>(entries);
    {
        std::vector<std::uint32_t> fill(groupStart.begin(), groupStart.end() - 1);
        forEachPairOfBits(heads.repeatsBit, count, [&](std::size_t i) {
            grouped[fill[headClass(i)]++] = {static_cast<std::uint32_t>(i), wordAt[i + length - 1]};
        });
    }

    // Provisional numbers go up as the groups are walked, so the numbers of
    // one group lie together and their counts stay in cache.
    std::vector<std::int32_t> occurrences;
    {
        std::vector<std::uint32_t> markedBy(words, ~std::uint32_t{0});
        std::vector<std::int32_t> markedAs(words);
        for (std::size_t h = 0; h + 1 < groupStart.size(); ++h) {
            for (std::uint32_t e = groupStart[h]; e < groupStart[h + 1]; ++e) {
                const auto last = static_cast<std::size_t>(grouped[e].sequence);
                if (markedBy[last] != h) {
                    markedBy[last] = static_cast<std::uint32_t>(h);
                    markedAs[last] = static_cast<std::int32_t>(occurrences.size());
                    occurrences.push_back(0);
                }
                grouped[e].sequence = markedAs[last];
                ++occurrences[static_cast<std::size_t>(markedAs[last])];
            }
        }
    }

    Level level;
    level.repeatsBit.assign((count + 63) / 64, 0);
    level.mark = std::make_unique_for_overwrite<std::int32_t[]>(count);
    std::vector<std::int32_t> classOf(occurrences.size(), -1);  // -1: not met yet
    const auto firstBit = static_cast<std::uint8_t>(1u << (length - 1));
    for (const Entry& entry : std::span(grouped.get(), entries)) {
        const auto p = static_cast<std::size_t>(entry.sequence);
        if (occurrences[p] < 2)
            continue;
        // Entries of a group are in text order: the first one met is the first occurrence.
        const bool first = classOf[p] < 0;
        if (first) {
            classOf[p] = static_cast<std::int32_t>(level.classCount.size());
            level.classCount.push_back(occurrences[p]);
            firsts[entry.position] |= firstBit;
        }
        level.mark[entry.position] = 2 * classOf[p] + (first ? 1 : 0);
        level.repeatsBit[entry.position >> 6] |= std::uint64_t{1} << (entry.position & 63);
    }
    return level;
}

}  // namespace

std::string_view SequenceCounts::word(std::size_t i) const
{
    const auto w = static_cast<std::size_t>(wordAt_[i]);
    return std::string_view(spelling_).substr(spellingStart_[w], spellingStart_[w + 1] - spellingStart_[w]);
}

// The counts of the words that forEachCleanedWord gives, in its order.
template <typename ForEachWord>
SequenceCounts countWords(std::size_t textSize, ForEachWord&& forEachCleanedWord)
{
    SequenceCounts counts;
    auto& wordAt = counts.wordAt_;
    Level& words = counts.levels_[0];
    auto& wordCount = words.classCount;
    // A word takes a byte and a separator at least: room for every word is
    // taken once, and only the part that words fill is ever touched.
    wordAt.reserve(textSize / 2 + 1);
    {
        WordNumbers numbers(counts.spelling_, counts.spellingStart_);
        forEachCleanedWord([&](std::string_view word) {
            // Positions and word numbers are 32-bit, and a mark holds twice a
            // word's number.
            if (wordAt.size() == mostWords)
                throw ETextTooLarge::moreWordsThan(mostWords);
            const std::int32_t w = numbers.numberOf(word);
            if (static_cast<std::size_t>(w) == wordCount.size())
                wordCount.push_back(0);
            ++wordCount[static_cast<std::size_t>(w)];
            wordAt.push_back(w);
        });
    }
    // Words are their own classes; a word's number is new exactly at its
    // first occurrence.
    const std::size_t n = wordAt.size();
    words.repeatsBit.assign((n + 63) / 64, 0);
    words.mark = std::make_unique_for_overwrite<std::int32_t[]>(n);
    counts.firsts_.resize(n);
    std::int32_t numbered = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t w = wordAt[i];
        const bool first = w == numbered;
        numbered += first ? 1 : 0;
        counts.firsts_[i] = first ? 1 : 0;
        words.mark[i] = 2 * w + (first ? 1 : 0);
        if (wordCount[static_cast<std::size_t>(w)] > 1)
            words.repeatsBit[i >> 6] |= std::uint64_t{1} << (i & 63);
    }
    for (std::size_t length = 2; length <= SequenceCounts::longest && length <= n; ++length)
        counts.levels_[length - 1] =
            countLonger(length, counts.levels_[length - 2], wordAt, wordCount.size(), counts.firsts_);
    return counts;
}

SequenceCounts countSequences(std::string_view cleaned)
{
    return countWords(cleaned.size(), [&](auto&& onWord) { forEachWord(spaceSeparators(), cleaned, onWord); });
}

SequenceCounts countSequencesOfUncleaned(std::string_view text)
{
    // Temizle2 deletes digits and colons, which neither separate nor quote,
    // and turns CR and LF into spaces, which separate where they did and
    // stay inside a quote where they were: so the words of the cleaned text
    // are the words of the text, each cleaned, less those left empty.
    // A CR or a LF is inside a word only within a quote, so a text without
    // digits, colons and quotes has no word that the cleaning changes: one
    // pass over the text tells so, instead of a look at every word.
    const bool changes = holdsDigitOrColon(text) || text.find('"') != std::string_view::npos
                         || text.find('\'') != std::string_view::npos;
    Text cleaned;
    return countWords(text.size(), [&](auto&& onWord) {
        forEachWord(spaceSeparators(), text, [&](std::string_view word) {
            if (!changes || !changedByTemizle2(word)) {
                onWord(word);
                return;
            }
            cleaned = Temizle2(word);
            if (!cleaned.empty())
                onWord(std::string_view(cleaned));
        });
    });
}

}  // namespace nuvrek
