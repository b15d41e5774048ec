// Inputs crafted to flood the tables' old hashes, and random inputs of the same shape.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

// Inputs crafted against the hashes the tables used before they were seeded,
// and inputs of the same shape drawn at random, for the tests and the
// benchmarks of hash flooding.
namespace flooding {

// A byte a word may hold and keep whole through the word-level cleaning and
// the split: no NUL, line break, space, quote, digit or colon.
inline bool wordByte(unsigned char c)
{
    return c != 0 && c != '\r' && c != '\n' && c != ' ' && c != '"' && c != '\'' && c != ':' && (c < '0' || c > '9');
}

namespace detail {

// libstdc++'s std::hash<std::string_view> on 64 bits: _Hash_bytes, the
// 64-bit MurmurHash2 variant, with the seed 0xc70f6907. Each 8-byte block k
// is mixed into the state as h = (h ^ mix(k)) * m, and mix can be undone.
constexpr std::uint64_t m = 0xc6a4a7935bd1e995ULL;
constexpr std::uint64_t seed = 0xc70f6907ULL;

constexpr std::uint64_t shiftMix(std::uint64_t v)
{
    return v ^ (v >> 47);  // its own inverse, as 47 >= 32
}

constexpr std::uint64_t inverse(std::uint64_t a)
{
    std::uint64_t x = a;  // right to 3 bits for odd a; each step doubles them
    for (int i = 0; i < 5; ++i)
        x *= 2 - a * x;
    return x;
}

constexpr std::uint64_t mix(std::uint64_t k)
{
    return shiftMix(k * m) * m;
}

constexpr std::uint64_t unmix(std::uint64_t d)
{
    return shiftMix(d * inverse(m)) * inverse(m);
}

inline std::uint64_t load(const char* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

inline void store(std::uint64_t v, char* p)
{
    std::memcpy(p, &v, 8);
}

}  // namespace detail

// `count` distinct 16-byte words of wordByte bytes, each starting with
// `first`, all with one std::hash<std::string_view> value under libstdc++:
// the first 8 bytes are drawn, the last 8 solved for so that the state after
// them is one fixed value.
inline std::vector<std::string> wordsOfOneStdHash(std::size_t count, char first, std::uint32_t seed = 11)
{
    using namespace detail;
    std::mt19937_64 random(seed);
    const std::uint64_t target = 0x5DEECE66D0B1F00DULL;  // the state once both blocks are in
    const std::uint64_t start = detail::seed ^ (16 * m);
    std::vector<std::string> words;
    std::unordered_set<std::uint64_t> heads;
    std::string word(16, '\0');
    while (words.size() < count) {
        word[0] = first;
        for (std::size_t i = 1; i < 8; ++i) {
            unsigned char c;
            do
                c = static_cast<unsigned char>(random());
            while (!wordByte(c));
            word[i] = static_cast<char>(c);
        }
        const std::uint64_t head = load(word.data());
        const std::uint64_t state = (start ^ mix(head)) * m;
        // (state ^ mix(tail)) * m must be target * m.
        store(unmix(target ^ state), word.data() + 8);
        bool usable = true;
        for (std::size_t i = 8; i < 16; ++i)
            usable = usable && wordByte(static_cast<unsigned char>(word[i]));
        if (usable && heads.insert(head).second)
            words.push_back(word);
    }
    return words;
}

// `count` distinct words of the same shape with random hashes.
inline std::vector<std::string> randomWords(std::size_t count, char first, std::uint32_t seed = 12)
{
    std::mt19937_64 random(seed);
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    std::string word(16, '\0');
    while (words.size() < count) {
        word[0] = first;
        for (std::size_t i = 1; i < 16; ++i) {
            unsigned char c;
            do
                c = static_cast<unsigned char>(random());
            while (!wordByte(c));
            word[i] = static_cast<char>(c);
        }
        if (seen.insert(word).second)
            words.push_back(word);
    }
    return words;
}

// The slot the value set gave a value before it was seeded: Fibonacci
// hashing into a table of 2^bits slots, 2^bits being the least power of two
// at or above twice the number of values (never below 2).
inline unsigned oldValueSetBits(std::size_t count)
{
    unsigned bits = 1;
    while ((std::size_t{1} << bits) < 2 * count)
        ++bits;
    return bits;
}

inline std::size_t oldValueSetSlot(std::int32_t value, unsigned bits)
{
    return static_cast<std::size_t>((static_cast<std::uint32_t>(value) * std::uint64_t{0x9E3779B97F4A7C15})
                                    >> (64 - bits));
}

// `count` distinct values that the old value set put into its first 64
// slots, found by drawing: one draw in 2^bits / 64 lands there.
inline std::vector<std::int32_t> valuesInFirstSlots(std::size_t count, std::uint32_t seed = 13)
{
    const unsigned bits = oldValueSetBits(count);
    std::mt19937 random(seed);
    std::vector<std::int32_t> values;
    std::unordered_set<std::int32_t> seen;
    while (values.size() < count) {
        const auto value = static_cast<std::int32_t>(random());
        if (oldValueSetSlot(value, bits) < 64 && seen.insert(value).second)
            values.push_back(value);
    }
    return values;
}

// `count` distinct values drawn from the whole 32-bit range.
inline std::vector<std::int32_t> randomValues(std::size_t count, std::uint32_t seed = 14)
{
    std::mt19937 random(seed);
    std::vector<std::int32_t> values;
    std::unordered_set<std::int32_t> seen;
    while (values.size() < count) {
        const auto value = static_cast<std::int32_t>(random());
        if (seen.insert(value).second)
            values.push_back(value);
    }
    return values;
}

// Texts for the reports: words joined by spaces, `perLine` to a line with CR
// LF after each line; values in decimal, ten to a line.
inline std::string joinWords(const std::vector<std::string>& words, std::size_t perLine)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += words[i];
        text += (i + 1) % perLine == 0 || i + 1 == words.size() ? "\r\n" : " ";
    }
    return text;
}

inline std::string joinValues(const std::vector<std::int32_t>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += std::to_string(values[i]);
        text += (i + 1) % 10 == 0 ? "\r\n" : " ";
    }
    return text;
}

}  // namespace flooding
