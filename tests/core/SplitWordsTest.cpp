// Tests of SplitWords and the word cursor: gaps, quotes, line breaks and appending.
#include <gtest/gtest.h>

#include "core/words/SplitWords.h"

using nuvrek::SplitWords;
using nuvrek::WordList;

namespace {

// Splits with the given separators, spaces by default. It also checks that SplitWords returns the
// number of words it appended, which is all of them here because words starts empty.
WordList split(const std::string& text, const nuvrek::SeparatorSet& separators = nuvrek::spaceSeparators())
{
    WordList words;
    const auto appended = SplitWords(separators, text, words);
    EXPECT_EQ(appended, static_cast<std::int32_t>(words.size()));
    return words;
}

}  // namespace

TEST(SplitWords, GapsAndQuotes)
{
    struct Case {
        const char* name;
        std::string text;
        WordList words;
    };
    // A double quote or an apostrophe opens a stretch that separators and line breaks do not
    // split. Inside a double-quoted stretch an apostrophe switches the closing quote to itself, as
    // in "a'b' d. An unclosed stretch runs to the end, and the text stops at its first nul.
    const Case cases[] = {
        {"empty", "", {}},
        {"spaces only", "   ", {}},
        {"breaks only", "\r\n\n\r", {}},
        {"runs of spaces", "  ab   cd  ", {"ab", "cd"}},
        {"two lines", "ab cd\r\nef", {"ab", "cd", "ef"}},
        {"tab is ordinary", "a\tb", {"a\tb"}},
        {"closed double quote", "a\"b d\"e f", {"a\"b d\"e", "f"}},
        {"unclosed quote runs to the end", "a \"b d", {"a", "\"b d"}},
        {"apostrophe switches then closes", "\"a'b' d", {"\"a'b'", "d"}},
        {"switched back, never closed", "\"a'b\" d", {"\"a'b\" d"}},
        {"line break inside a quote", "'a\r\nb' c", {"'a\r\nb'", "c"}},
        {"text ends at nul", std::string("ab\0cd", 5), {"ab"}},
        {"bytes above 7f are ordinary", "\xC8\xD3 \xE3", {"\xC8\xD3", "\xE3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(split(c.text), c.words);
        // The cursor hands out the same words, as views into the text.
        nuvrek::WordCursor cursor(nuvrek::spaceSeparators(), c.text);
        WordList read;
        // Each word the cursor gives must point inside c.text, which shows it is a view of the
        // text rather than a copy.
        for (std::string_view word; cursor.next(word);) {
            EXPECT_GE(word.data(), c.text.data());
            EXPECT_LE(word.data() + word.size(), c.text.data() + c.text.size());
            read.emplace_back(word);
        }
        EXPECT_EQ(read, c.words);
    }
}

TEST(SplitWords, BreaksSeparateWhateverTheCallerNames)
{
    // CR and LF split words even when the caller's set holds only a space or a comma. The comma
    // set leaves the space inside "2 3".
    EXPECT_EQ(split("1 2\r\n3", nuvrek::SeparatorSet{' '}), (WordList{"1", "2", "3"}));
    EXPECT_EQ(split("1,2 3", nuvrek::SeparatorSet{','}), (WordList{"1", "2 3"}));
    // Quote characters group text even when a caller names them.
    EXPECT_EQ(split("\"a b\" c", nuvrek::SeparatorSet{' ', '"'}), (WordList{"\"a b\"", "c"}));
}

TEST(SplitWords, AppendsWithoutClearing)
{
    WordList words{"kept"};
    EXPECT_EQ(SplitWords(nuvrek::spaceSeparators(), "a b", words), 2);
    EXPECT_EQ(words, (WordList{"kept", "a", "b"}));
}

TEST(SplitWords, AnEmptyViewWithoutDataHasNoWords)
{
    WordList words;
    EXPECT_EQ(SplitWords(nuvrek::spaceSeparators(), std::string_view(), words), 0);
    EXPECT_TRUE(words.empty());
}
