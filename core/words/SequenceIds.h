#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace nuvrek {

// Dense numbers for the distinct words of a word list and for its distinct
// sequences of two to four consecutive words. Each length is numbered on its
// own, from 0, in order of first occurrence, so position i is the first
// occurrence of its sequence exactly when its number is one more than the
// highest number met before i.
struct SequenceIds {
    static constexpr int longest = 4;
    // at[k - 1][i]: the number of the k words from position i, for i + k <= n.
    std::array<std::vector<std::int32_t>, longest> at;
    // occurrences[k - 1][id]: how often the k-word sequence `id` occurs,
    // overlapping occurrences included.
    std::array<std::vector<std::int32_t>, longest> occurrences;
};

// Numbers the words and the word sequences of `words` (byte equality), in
// time and memory linear in the number of words and their bytes.
SequenceIds numberSequences(const std::vector<std::string_view>& words);

}  // namespace nuvrek
