// How often each word of a cleaned text, and each run of two to four words, occurs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nuvrek {

// The words of a cleaned text, and how often each word and each sequence of
// two to four consecutive words occurs, told at its first occurrence.
class SequenceCounts {
public:
    static constexpr std::size_t longest = 4;

    // The number of words, n.
    std::size_t size() const { return wordAt_.size(); }
    // The word at position i (0 <= i < n).
    std::string_view word(std::size_t i) const;
    // For 1 <= length <= 4 and i + length <= n: how often the `length` words
    // from position i occur, overlapping occurrences included, when i is
    // their first occurrence; 0 when they occurred before i.
    std::int32_t atFirst(std::size_t length, std::size_t i) const
    {
        const Level& level = levels_[length - 1];
        if (!level.repeats(i))
            return 1;
        const std::int32_t mark = level.mark[i];
        return (mark & 1) ? level.classCount[static_cast<std::size_t>(mark >> 1)] : 0;
    }
    // Which sequences from position i are met there for the first time, as
    // bit length - 1 (1 << 0 for the word): every word at its first
    // occurrence, and a sequence of two to four words at the first occurrence
    // of one that occurs more than once.
    std::uint8_t firstsAt(std::size_t i) const { return firsts_[i]; }
    // The number of distinct words.
    std::size_t distinctWords() const { return levels_[0].classCount.size(); }
    // The number of distinct sequences of `length` words (2 to 4) that occur
    // more than once.
    std::size_t repeatedSequences(std::size_t length) const { return levels_[length - 1].classCount.size(); }

    // The sequences of one length. Those that occur more than once are
    // numbered by class; the others are told apart by `repeatsBit` alone.
    struct Level {
        // Bit i: whether the sequence from position i occurs more than once.
        std::vector<std::uint64_t> repeatsBit;
        // Where the sequence repeats: 2 * its class, plus 1 at its first
        // occurrence. Elsewhere it is never written nor read.
        std::unique_ptr<std::int32_t[]> mark;
        // The occurrences of each class.
        std::vector<std::int32_t> classCount;

        bool repeats(std::size_t i) const { return (repeatsBit[i >> 6] >> (i & 63)) & 1; }
    };

private:
    template <typename ForEachWord>
    friend SequenceCounts countWords(std::size_t textSize, ForEachWord&& forEachWord);

    std::vector<std::int32_t> wordAt_;          // each position's word number, in order of first occurrence
    std::string spelling_;                      // every distinct word once, back to back
    std::vector<std::uint32_t> spellingStart_;  // where word number w starts in spelling_; one more at the end
    std::array<Level, longest> levels_;         // by length - 1
    std::vector<std::uint8_t> firsts_;          // firstsAt for each position
};

// Splits `cleaned` as SplitWords does with the separators space, carriage
// return and line feed, and counts its words and word sequences (byte
// equality), in time and memory linear in its size.
SequenceCounts countSequences(std::string_view cleaned);

// countSequences(Temizle2(text)), without building the cleaned text: only a
// word that the cleaning changes is cleaned, on its own.
SequenceCounts countSequencesOfUncleaned(std::string_view text);

}  // namespace nuvrek
