// Tests of the substring test and of the finder that runs it on many texts.
#include <gtest/gtest.h>

#include <random>

#include "Arabic.h"
#include "core/words/Substring.h"

using nuvrek::containsSubstring;

TEST(Substring, Cases)
{
    using namespace arabic;
    struct Case {
        const char* name;
        std::string text;
        std::string pattern;
        bool found;
    };
    // An empty pattern is never found, even in empty text. Text and pattern are each read only up
    // to a nul: cd after a nul is missed, while a pattern of b, nul, x is searched as b alone.
    const Case cases[] = {
        {"empty pattern, empty text", "", "", false},
        {"empty pattern", "abc", "", false},
        {"whole text", "abc", "abc", true},
        {"one byte longer", "abc", "abcd", false},
        {"root inside a derived word", yeh + kaf + teh + beh + waw + noon, kaf + teh + beh, true},
        {"letters apart are not found", alef + lam + kaf + teh + alef + beh, kaf + teh + beh, false},
        {"no case folding", "abc", "B", false},
        {"text read up to nul", std::string("ab\0cd", 5), "cd", false},
        {"pattern read up to nul", "abc", std::string("b\0x", 3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(containsSubstring(c.text, c.pattern), c.found);
        // The finder, built once from the pattern, must give the same answer as the plain test.
        EXPECT_EQ(nuvrek::SubstringFinder(c.pattern).foundIn(c.text), c.found);
    }
}

TEST(SubstringFinder, AnswersLikeTheTestForEveryTextItIsGiven)
{
    // Two letters and runs of one of them: the shapes on which a search that
    // skips ahead most easily skips too far.
    std::mt19937 random(5);
    // Builds a string of 0 to maxLength letters: either a and b at random, or runs of a broken by
    // b about one time in ten.
    auto piece = [&](int maxLength) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(0, maxLength)(random);
        const int runs = std::uniform_int_distribution<int>(0, 1)(random);
        for (int k = 0; k < length; ++k)
            text += runs ? (std::uniform_int_distribution<int>(0, 9)(random) ? 'a' : 'b') : "ab"[random() % 2];
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        const std::string pattern = piece(8);
        nuvrek::SubstringFinder finder(pattern);
        for (int t = 0; t < 20; ++t) {
            const std::string text = piece(40);
            SCOPED_TRACE("pattern " + pattern + ", text " + text);
            // containsSubstring is the yardstick. ASSERT stops at the first disagreement, and the
            // trace names its pattern and text.
            ASSERT_EQ(finder.foundIn(text), containsSubstring(text, pattern));
        }
    }
}

TEST(Substring, EmptyViewsWithoutData)
{
    EXPECT_FALSE(containsSubstring(std::string_view(), std::string_view()));
    EXPECT_FALSE(containsSubstring(std::string_view(), "a"));
    EXPECT_FALSE(nuvrek::SubstringFinder("a").foundIn(std::string_view()));
}

// Searching on from each match's end: every occurrence that does not overlap
// the one before it, each where std::string_view::find finds it.
TEST(SubstringFinder, FindsTheOccurrencesThatDoNotOverlap)
{
    std::mt19937 random(17);
    for (int round = 0; round < 300; ++round) {
        // Patterns of one to four a's, with the last turned to b in odd rounds, over texts of a, a
        // and b. This keeps matches close enough to overlap, as aa does in aaa.
        std::string pattern(std::uniform_int_distribution<std::size_t>(1, 4)(random), 'a');
        std::string text;
        for (int k = std::uniform_int_distribution<int>(0, 40)(random); k > 0; --k)
            text += "aab"[random() % 3];
        if (round % 2)
            pattern.back() = 'b';
        SCOPED_TRACE("pattern " + pattern + ", text " + text);
        nuvrek::SubstringFinder finder(pattern);
        // expected walks std::string_view::find and found walks findIn, each starting again at the
        // last match's end. Once find reports npos, findIn must report it too.
        std::size_t expected = std::string_view(text).find(pattern);
        std::size_t found = finder.findIn(text);
        for (; expected != std::string_view::npos;
             expected = std::string_view(text).find(pattern, expected + pattern.size())) {
            ASSERT_EQ(found, expected);
            found = finder.findIn(text, found + pattern.size());
        }
        ASSERT_EQ(found, std::string_view::npos);
    }
}
