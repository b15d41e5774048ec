#pragma once

#include <array>
#include <cstdint>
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
        const std::int32_t mark = mark_[length - 1][i];
        if (mark < 0)
            return 1;
        return (mark & 1) ? classCount_[length - 1][static_cast<std::size_t>(mark >> 1)] : 0;
    }

private:
    friend SequenceCounts countSequences(std::string_view cleaned);

    std::vector<std::int32_t> wordAt_;  // each position's word number, in order of first occurrence
    std::string spelling_;              // every distinct word once, back to back
    std::vector<std::uint32_t> spellingStart_;  // where word number w starts in spelling_; one more at the end
    // For each length and position: -1 when the sequence there occurs once,
    // otherwise 2 * its class, plus 1 at its first occurrence.
    std::array<std::vector<std::int32_t>, longest> mark_;
    // For each length: the occurrences of each class.
    std::array<std::vector<std::int32_t>, longest> classCount_;
};

// Splits `cleaned` as SplitWords does with the separators space, carriage
// return and line feed, and counts its words and word sequences (byte
// equality), in time and memory linear in its size.
SequenceCounts countSequences(std::string_view cleaned);

}  // namespace nuvrek
