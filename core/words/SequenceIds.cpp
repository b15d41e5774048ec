#include "words/SequenceIds.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace nuvrek {
namespace {

// Open addressing with linear probing, at most half full.
std::size_t tableSize(std::size_t entries)
{
    return std::bit_ceil(std::max<std::size_t>(16, entries * 2));
}

// Numbers words by their bytes. Each slot holds a word's number or -1.
void numberWords(const std::vector<std::string_view>& words, SequenceIds& ids)
{
    auto& at = ids.at[0];
    auto& occurrences = ids.occurrences[0];
    at.resize(words.size());
    std::vector<std::string_view> firsts;
    std::vector<std::size_t> hashes;
    std::vector<std::int32_t> slots(tableSize(words.size()), -1);
    const std::size_t mask = slots.size() - 1;
    const std::hash<std::string_view> hash;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const std::size_t h = hash(word);
        std::size_t slot = h & mask;
        while (slots[slot] >= 0) {
            const auto id = static_cast<std::size_t>(slots[slot]);
            if (hashes[id] == h && firsts[id] == word)
                break;
            slot = (slot + 1) & mask;
        }
        if (slots[slot] < 0) {
            slots[slot] = static_cast<std::int32_t>(firsts.size());
            firsts.push_back(word);
            hashes.push_back(h);
            occurrences.push_back(0);
        }
        at[i] = slots[slot];
        ++occurrences[static_cast<std::size_t>(slots[slot])];
    }
}

// Numbers the sequences of `length` words: such a sequence is the sequence of
// length - 1 words from the same position followed by one more word, so the
// pair of those two numbers identifies it.
void numberLonger(int length, SequenceIds& ids)
{
    const auto& shorter = ids.at[static_cast<std::size_t>(length - 2)];
    const auto& word = ids.at[0];
    auto& at = ids.at[static_cast<std::size_t>(length - 1)];
    auto& occurrences = ids.occurrences[static_cast<std::size_t>(length - 1)];
    const std::size_t offset = static_cast<std::size_t>(length - 1);
    if (word.size() < static_cast<std::size_t>(length))
        return;
    const std::size_t count = word.size() - offset;
    at.resize(count);

    constexpr std::uint64_t empty = ~std::uint64_t{0};  // numbers are below 2^31, so no key is all ones
    std::vector<std::uint64_t> keys(tableSize(count), empty);
    std::vector<std::int32_t> values(keys.size());
    const int shift = 64 - std::countr_zero(keys.size());
    const std::size_t mask = keys.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t key = (std::uint64_t{static_cast<std::uint32_t>(shorter[i])} << 32)
            | std::uint64_t{static_cast<std::uint32_t>(word[i + offset])};
        // Fibonacci hashing: the high bits of the product mix every bit of the key.
        std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
        while (keys[slot] != empty && keys[slot] != key)
            slot = (slot + 1) & mask;
        if (keys[slot] == empty) {
            keys[slot] = key;
            values[slot] = static_cast<std::int32_t>(occurrences.size());
            occurrences.push_back(0);
        }
        at[i] = values[slot];
        ++occurrences[static_cast<std::size_t>(values[slot])];
    }
}

}  // namespace

SequenceIds numberSequences(const std::vector<std::string_view>& words)
{
    SequenceIds ids;
    numberWords(words, ids);
    for (int length = 2; length <= SequenceIds::longest; ++length)
        numberLonger(length, ids);
    return ids;
}

}  // namespace nuvrek
