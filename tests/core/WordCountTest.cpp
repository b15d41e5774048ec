// Tests of the word count report, byte for byte and against a step-by-step report.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Arabic.h"
#include "ReportPane.h"
#include "StepByStepWordCount.h"
#include "core/text/TextLines.h"
#include "core/words/WordCount.h"

using nuvrek::TextLines;

namespace {

std::string wordReport(std::string_view selection, std::string_view verseText)
{
    const TextLines verses(verseText);
    return reportPaneAfter([&](nuvrek::LineList& pane) { nuvrek::words(selection, verses, pane); });
}

}  // namespace

TEST(Words, ReportsByteForByte)
{
    using namespace arabic;
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string selection;
        std::string verses;
        std::string expected;
    };
    const Case cases[] = {
        {"the worked example", "ab", "ab kd ab\r\nxy\r\nkab ab",
         "Verses which have the word = ab\r\nab kd ab\r\nkab ab\r\nTotal Verses = 2\r\n"
         "Frequency of Word = ab\r\nab:3\r\nkab:1\r\n"},
        {"empty selection", "", "ab kd ab\r\nxy",
         "Verses which have the word = \r\nTotal Verses = 0\r\nFrequency of Word = \r\n"},
        {"selection spanning a line break", "ab\r\nxy", "ab\r\nxy",
         "Verses which have the word = ab\r\nxy\r\nTotal Verses = 0\r\nFrequency of Word = ab\r\nxy\r\n"},
        {"selection ending with a space", "ab ", "ab kd\r\n\"ab c\" d\r\nkab",
         "Verses which have the word = ab \r\nab kd\r\n\"ab c\" d\r\nTotal Verses = 2\r\n"
         "Frequency of Word = ab \r\n\"ab c\":1\r\n"},
        {"signs stay part of the token", "ab", "1:2 ab: ab (ab) ab",
         "Verses which have the word = ab\r\n1:2 ab: ab (ab) ab\r\nTotal Verses = 1\r\n"
         "Frequency of Word = ab\r\nab::1\r\nab:2\r\n(ab):1\r\n"},
        {"a token holding the selection twice counts once", "a", "aa b aa",
         "Verses which have the word = a\r\naa b aa\r\nTotal Verses = 1\r\nFrequency of Word = a\r\naa:2\r\n"},
        {"empty lines and a final break add nothing", "ab", "\r\n\r\nab\r\n\r\n",
         "Verses which have the word = ab\r\nab\r\nTotal Verses = 1\r\nFrequency of Word = ab\r\nab:1\r\n"},
        {"selection searched up to its nul", "b\0q"s, "ab q",
         "Verses which have the word = b\0q\r\nab q\r\nTotal Verses = 1\r\nFrequency of Word = b\0q\r\nab:1\r\n"s},
        {"a root inside Arabic words", kaf + teh + beh,
         alef + lam + kaf + teh + alef + beh + "\r\n" + yeh + kaf + teh + beh + waw + noon + " " + kaf + teh + beh,
         "Verses which have the word = " + kaf + teh + beh + "\r\n" + yeh + kaf + teh + beh + waw + noon + " " + kaf
             + teh + beh + "\r\nTotal Verses = 1\r\nFrequency of Word = " + kaf + teh + beh + "\r\n" + yeh + kaf + teh
             + beh + waw + noon + ":1\r\n" + kaf + teh + beh + ":1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wordReport(c.selection, c.verses), c.expected);
    }
}

TEST(Words, AVerseIsReadThroughItsFirst4096Bytes)
{
    // "abc" straddles byte 4096: the first two letters are read, the third is not.
    const std::string head(4093, 'x');
    const std::string verses = head + " abc tail\r\nabc";
    const std::string cut = head + " ab";
    EXPECT_EQ(wordReport("ab", verses),
              "Verses which have the word = ab\r\n" + cut
                  + "\r\nabc\r\nTotal Verses = 2\r\nFrequency of Word = ab\r\nab:1\r\nabc:1\r\n");
    EXPECT_EQ(wordReport("tail", verses),
              "Verses which have the word = tail\r\nTotal Verses = 0\r\n"
              "Frequency of Word = tail\r\n");
}

TEST(Words, LongTokensAreShownCutButCountedInFull)
{
    const std::string common(300, 'a');
    const std::string first = common + "1", second = common + "2";
    const std::string shown(255, 'a');
    EXPECT_EQ(wordReport("a", first + " " + second + "\r\n" + first),
              "Verses which have the word = a\r\n" + first + " " + second + "\r\n" + first
                  + "\r\nTotal Verses = 2\r\nFrequency of Word = a\r\n" + shown + ":2\r\n" + shown + ":1\r\n");
}

TEST(Words, TokensKeptPastTheFirstBlocksAreShownAndCountedAsMet)
{
    // Distinct tokens of every length up to a whole line, 600 KB of them,
    // each met twice: their spellings fill many blocks of the tally.
    std::string text;
    for (int k = 0; k < 3000; ++k) {
        std::string token = "a";
        token += std::to_string(k);
        token.append(static_cast<std::size_t>(k * 7 % 4090), 'b');
        text.append(token).append("\r\n").append(token).append(" c\r\n");
    }
    const TextLines verses(text);
    TextLines fast, slow;
    nuvrek::words("a", verses, fast);
    stepByStepWords("a", verses, slow);
    EXPECT_EQ(fast.bytes(), slow.bytes());
}

TEST(Words, SelectionTakenFromTheReportPaneIsSearchedAsItWas)
{
    const TextLines verses("ab kd\r\nxy");
    TextLines pane("ab\r\n");
    nuvrek::words(std::string_view(pane.bytes()).substr(0, 2), verses, pane);
    EXPECT_EQ(pane.bytes(),
              "Verses which have the word = ab\r\nab kd\r\nTotal Verses = 1\r\n"
              "Frequency of Word = ab\r\nab:1\r\n");
}

namespace {

// Verse text from a small alphabet, so that equal tokens, tokens inside
// tokens and selections that straddle tokens are all common; now and then a
// quote, a tab, a NUL, a token over 255 bytes or a line over 4096 bytes.
class VerseGenerator {
public:
    // Without the odd bytes, a text holds no quote and no NUL: the plain
    // text whose verses the report reads off masks of their bytes.
    explicit VerseGenerator(std::uint32_t seed, bool oddBytes = true) : random_(seed), oddBytes_(oddBytes) {}

    std::string verseText()
    {
        std::string text;
        const int lines = pick(0, 12);
        for (int line = 0; line < lines; ++line) {
            const bool longLine = pick(0, 20) == 0;
            const int tokens = longLine ? pick(900, 1500) : pick(0, 8);
            for (int t = 0; t < tokens; ++t) {
                text += std::string(static_cast<std::size_t>(pick(t == 0 ? 0 : 1, 3)), ' ');
                text += token();
            }
            static const char* const breaks[] = {"\r\n", "\r\n", "\r\n", "\n", "\r", "\r\n\r\n"};
            if (line + 1 < lines || pick(0, 1) == 0)
                text += breaks[pick(0, 5)];
        }
        return text;
    }

    // A piece of the verse text, or a short made-up one.
    std::string selection(const std::string& text)
    {
        switch (pick(0, 5)) {
            case 0:
                return "";
            case 1:
            case 2: {
                if (text.empty())
                    return "a";
                const auto start = static_cast<std::size_t>(pick(0, static_cast<int>(text.size()) - 1));
                return text.substr(start, static_cast<std::size_t>(pick(1, 6)));
            }
            case 3:
                return token();
            case 4:
                return token() + " ";
            default:
                return std::string(static_cast<std::size_t>(pick(1, 2)), "ab"[pick(0, 1)]);
        }
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string token()
    {
        if (pick(0, 60) == 0)
            return std::string(static_cast<std::size_t>(pick(250, 300)), 'a') + "ab"[pick(0, 1)];
        static const char odd[] = {'"', '\'', '\t', '\0', ':'};
        std::string token;
        const int length = pick(1, 4);
        for (int k = 0; k < length; ++k)
            token += oddBytes_ && pick(0, 25) == 0 ? odd[pick(0, 4)] : "aab"[pick(0, 2)];
        return token;
    }

    std::mt19937 random_;
    bool oddBytes_;
};

}  // namespace

TEST(Words, EqualsTheStepByStepReportOnGeneratedVerses)
{
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        VerseGenerator generate(seed);
        const TextLines verses(generate.verseText());
        for (int s = 0; s < 6; ++s) {
            const std::string selection = generate.selection(verses.bytes());
            SCOPED_TRACE(::testing::Message()
                         << "seed " << seed << ", selection " << ::testing::PrintToString(selection));
            TextLines fast, slow;
            nuvrek::words(selection, verses, fast);
            stepByStepWords(selection, verses, slow);
            ASSERT_EQ(fast.bytes(), slow.bytes());
        }
    }
}

TEST(Words, EqualsTheStepByStepReportOnPlainVerses)
{
    // Texts without quotes and NUL bytes, searched for one letter: their
    // tokens are read off masks of 64 bytes, across the pieces' edges, in
    // tokens longer than a piece and in lines cut at 4096 bytes.
    int longLines = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        VerseGenerator generate(seed, false);
        const TextLines verses(generate.verseText());
        for (std::int32_t i = 0; i < verses.count(); ++i)
            longLines += verses.fullLine(i).size() > 64 ? 1 : 0;
        for (const char* selection : {"a", "b", "c", " ", "ab"}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", selection " << selection);
            TextLines fast, slow;
            nuvrek::words(selection, verses, fast);
            stepByStepWords(selection, verses, slow);
            ASSERT_EQ(fast.bytes(), slow.bytes());
        }
    }
    EXPECT_GT(longLines, 200);
}

TEST(Words, WrittenPieceByPieceTheyAreThePanesBytes)
{
    // Generated verses of every kind, selections holding line breaks, and a
    // report of many pieces: the pieces put together are the pane, and none
    // is much longer than a piece.
    std::string many;
    for (int k = 0; k < 12000; ++k)
        many.append("1:").append(std::to_string(k)).append(" a").append(std::to_string(k % 700)).append(" bab\r\n");
    std::vector<std::pair<std::string, std::string>> cases = {{many, "a"},  {many, "b"}, {many, "a\r\nb"},
                                                              {many, "\r"}, {"", "a"},   {"a b", ""}};
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        VerseGenerator generate(seed, seed % 2 == 0);
        const std::string text = generate.verseText();
        cases.emplace_back(text, generate.selection(text));
    }
    for (const auto& [text, selection] : cases) {
        SCOPED_TRACE(::testing::Message() << "selection " << ::testing::PrintToString(selection));
        const TextLines verses(text);
        TextLines pane;
        nuvrek::words(selection, verses, pane);
        std::string written;
        std::size_t longest = 0;
        nuvrek::writeWords(selection, verses, [&](std::string_view piece) {
            written += piece;
            longest = std::max(longest, piece.size());
        });
        ASSERT_EQ(written, pane.bytes());
        EXPECT_LE(longest, std::size_t{64 * 1024 + 17 * 4098});
    }
}
