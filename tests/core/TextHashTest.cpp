// The tables keyed by input hash with a seed of their own: words made to
// share one std::hash value, as any input can be, spread like any others.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Flooding.h"
#include "core/text/TextHash.h"

namespace {

constexpr std::size_t wordCount = 4096;

// The most words that fall into one of 4096 buckets.
template <typename Hash>
std::size_t fullestBucket(const std::vector<std::string>& words, Hash hash)
{
    std::vector<std::size_t> buckets(4096, 0);
    for (const std::string& word : words)
        ++buckets[hash(word) & 4095];
    return *std::max_element(buckets.begin(), buckets.end());
}

}  // namespace

TEST(TextHash, TheCraftedWordsShareOneStdHashValue)
{
    const auto words = flooding::wordsOfOneStdHash(wordCount, '\xC7');
    if (sizeof(std::size_t) != 8 || std::hash<std::string_view>{}("x") != 0xb83113fab581d78fULL)
        GTEST_SKIP() << "not libstdc++'s 64-bit std::hash";
    std::unordered_set<std::size_t> hashes;
    for (const std::string& word : words) {
        EXPECT_EQ(word.size(), 16u);
        EXPECT_EQ(word[0], '\xC7');
        hashes.insert(std::hash<std::string_view>{}(word));
    }
    EXPECT_EQ(hashes.size(), 1u);
    EXPECT_EQ(std::unordered_set<std::string>(words.begin(), words.end()).size(), wordCount);
}

TEST(TextHash, SpreadsTheCraftedWordsLikeRandomOnes)
{
    const auto crafted = flooding::wordsOfOneStdHash(wordCount, '\xC7');
    const auto random = flooding::randomWords(wordCount, '\xC7');
    // 4096 words in 4096 buckets: a fair hash fills none with more than a
    // dozen; std::hash puts all of the crafted ones in one.
    EXPECT_LE(fullestBucket(crafted, nuvrek::TextHash{}), 12u);
    EXPECT_LE(fullestBucket(random, nuvrek::TextHash{}), 12u);
    std::unordered_set<std::size_t> hashes;
    for (const std::string& word : crafted)
        hashes.insert(nuvrek::TextHash{}(word));
    EXPECT_EQ(hashes.size(), wordCount);
}

TEST(TextHash, EveryTableKeyedByTextsOfTheInputSpreadsTheCraftedWords)
{
    const auto crafted = flooding::wordsOfOneStdHash(wordCount, '\xC7');
    // The word table's and the chapters' maps.
    EXPECT_LE(fullestBucket(crafted, nuvrek::TextMap<int>::hasher{}), 12u);
    EXPECT_LE(fullestBucket(crafted, nuvrek::TextViewMap<int>::hasher{}), 12u);
}

TEST(TextHash, TheCraftedValuesFillTheOldValueSetsFirstSlots)
{
    const auto values = flooding::valuesInFirstSlots(40000);
    const unsigned bits = flooding::oldValueSetBits(values.size());
    EXPECT_EQ(bits, 17u);
    for (const std::int32_t value : values)
        EXPECT_LT(flooding::oldValueSetSlot(value, bits), 64u);
}
