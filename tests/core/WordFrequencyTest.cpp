// Tests of the frequency report, byte for byte and against a step-by-step report.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Arabic.h"
#include "ReportPane.h"
#include "StepByStepWordFrequency.h"
#include "core/letters/Cleaning.h"
#include "core/text/TextLines.h"
#include "core/words/SplitWords.h"
#include "core/words/WordFrequency.h"

using namespace arabic;
using nuvrek::AList;

namespace {

std::string report(const std::string& selection)
{
    // wordfreq writes the report into the pane given by reportPaneAfter; the result is what the
    // tests compare.
    return reportPaneAfter([&](nuvrek::LineList& pane) { nuvrek::wordfreq(selection, pane); });
}

std::string stepByStepReport(const std::string& selection)
{
    return reportPaneAfter([&](nuvrek::LineList& pane) { stepByStepWordfreq(selection, pane); });
}

// The pane after a report on `selection` (written with CR LF breaks only).
std::string expectedPane(const std::string& selection, int words, const std::vector<std::string>& records)
{
    // The selection is written as it is, so one with line breaks spans several pane lines.
    std::string pane =
        "Selected Text = \r\n" + selection + "\r\nFrequency of " + std::to_string(words) + " Words = \r\n";
    for (const std::string& record : records)
        pane += record + "\r\n";
    return pane;
}

std::vector<AList> collect(const nuvrek::Text& cleaned)
{
    return nuvrek::collectFrequencies(cleaned);
}

}  // namespace

TEST(WordFrequency, WorkedExample)
{
    // Of the five words, "a" occurs 3 times, and "a b", "a b a", "b" and "b a" occur twice each.
    // "a b a b" occurs once, so it is not listed.
    EXPECT_EQ(collect("a b a b a"), (std::vector<AList>{{3, "a"}, {2, "a b"}, {2, "a b a"}, {2, "b"}, {2, "b a"}}));
    EXPECT_EQ(report("a b a b a"),
              "Selected Text = \r\na b a b a\r\nFrequency of 5 Words = \r\n"
              "3:a\r\n2:a b\r\n2:a b a\r\n2:b\r\n2:b a\r\n");
}

TEST(WordFrequency, SelectionsWithoutWordsGiveOnlyTheHeadings)
{
    // The earlier report is replaced, not appended to, leaving three lines.
    nuvrek::TextLines pane("previous report\r\n");
    nuvrek::wordfreq("", pane);
    EXPECT_EQ(pane.bytes(), "Selected Text = \r\n\r\nFrequency of 0 Words = \r\n");
    EXPECT_EQ(pane.count(), 3);

    // Only numbers, colons and breaks: no words, but the selection is still echoed.
    EXPECT_EQ(report("1:1 \r\n 23:"), "Selected Text = \r\n1:1 \r\n 23:\r\nFrequency of 0 Words = \r\n");
}

TEST(WordFrequency, RecordLines)
{
    struct Case {
        const char* name;
        std::string selection;
        int words;
        std::vector<std::string> records;
    };
    // Single words are listed even once, but runs of words only when repeated. For example, "a a a
    // a a" lists runs up to four words, which occur twice, but not the run of five. Numbers and
    // references are dropped, and a run may join words across them.
    const Case cases[] = {
        {"one word", bism, 1, {"1:" + bism}},
        {"nothing repeated", "a b c", 3, {"1:a", "1:b", "1:c"}},
        {"highest count first, ties in collection order", "c b a b a", 5, {"2:b", "2:b a", "2:a", "1:c"}},
        {"three equal words", "a a a", 3, {"3:a", "2:a a"}},
        {"five equal words", "a a a a a", 5, {"5:a", "4:a a", "3:a a a", "2:a a a a"}},
        {"verse number between two words",
         bism + " 2 " + allah + " " + bism + " 17 " + allah,
         4,
         {"2:" + bism, "2:" + bism + " " + allah, "2:" + allah}},
        {"number or colon attached to a word", allah + ": " + allah + "12", 2, {"2:" + allah}},
        {"pair across a verse boundary",
         "1:1 a b\r\n1:2 c a b\r\n1:3 c",
         6,
         {"2:a", "2:a b", "2:a b c", "2:b", "2:b c", "2:c"}},
        {"joined with single spaces", "a   b\r\n\r\na b", 4, {"2:a", "2:a b", "2:b"}},
        {"latin case", "Ab ab AB ab", 4, {"2:ab", "1:Ab", "1:AB"}},
        {"vowel mark", beh + fatha + " " + beh + " " + beh, 3, {"2:" + beh, "1:" + beh + fatha}},
        {"quoted space stays in the word", "\"a b\" \"a b\"", 2, {"2:\"a b\""}},
        {"quoted word in a pair", "\"a b\" c \"a b\" c", 4, {"2:\"a b\"", "2:\"a b\" c", "2:c"}},
        {"unclosed quote beside the pair it spells", "a b a b \"a b", 5, {"2:a", "2:a b", "2:b", "1:\"a b"}},
        {"apostrophe switches the closing quote", "\"a'b' d \"a'b' d", 4, {"2:\"a'b'", "2:\"a'b' d", "2:d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report(c.selection), expectedPane(c.selection, c.words, c.records));
        // The step-by-step report must give the same bytes on each case.
        EXPECT_EQ(stepByStepReport(c.selection), report(c.selection));
    }
}

TEST(WordFrequency, LongWordsAreWrittenInFull)
{
    // A word of 300 bytes; the copy differs only at byte 280, far into the word.
    const std::string longWord(300, beh[0]);
    std::string differsLate = longWord;
    differsLate[280] = seen[0];
    const std::string selection = longWord + " " + differsLate + " " + longWord;
    EXPECT_EQ(report(selection), expectedPane(selection, 3, {"2:" + longWord, "1:" + differsLate}));
}

namespace {

// A selection of a few short words, quote characters among them, with runs of
// one word and repeats of a few words common, and verse numbers, colons, runs
// of spaces and line breaks between them.
std::string generatedSelection(std::mt19937& random, int maxWords)
{
    // "a" and "b" appear twice each, so they are drawn more often. The quote pieces build quoted
    // words.
    static const std::vector<std::string> words = {
        "a", "b", "a", "b", "c", "ab", "A", bism, allah, beh + fatha, "\"a", "b\"", "a\"b", "'a", "b'", "\"", "'",
    };
    // Gaps hold numbers, references and breaks, which are dropped from the words.
    static const std::vector<std::string> gaps = {" ", " ", " ", "  ", "\r\n", " 12 ", ":", " 3:4 ", "\r\n5:6 "};
    // A uniform draw from 0 to n-1; n must be positive.
    auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };

    std::vector<std::string> chosen;
    const std::size_t count = below(static_cast<std::size_t>(maxWords) + 1);
    while (chosen.size() < count) {
        // There is a 3 in 10 chance of repeating the last word and a 2 in 10 chance of copying a
        // run of words already chosen. Otherwise, or when too few words are chosen for the roll, a
        // fresh word is drawn.
        const std::size_t roll = below(10);
        if (roll < 3 && !chosen.empty()) {
            chosen.push_back(chosen.back());
        } else if (roll < 5 && chosen.size() >= 2) {
            // The length is 2 to 5 words, but at most the words so far. from is then at most size
            // minus length, so the run fits.
            const std::size_t length = std::min(chosen.size(), 2 + below(4));
            const std::size_t from = below(chosen.size() - length + 1);
            for (std::size_t k = 0; k < length; ++k)
                chosen.push_back(chosen[from + k]);
        } else {
            chosen.push_back(words[below(words.size())]);
        }
    }
    std::string selection = below(4) == 0 ? gaps[below(gaps.size())] : "";
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        if (k > 0)
            selection += gaps[below(gaps.size())];
        selection += chosen[k];
    }
    if (below(4) == 0)
        selection += gaps[below(gaps.size())];
    return selection;
}

}  // namespace

TEST(WordFrequency, AgreesWithTheStepByStepReportOnGeneratedSelections)
{
    std::mt19937 random(2024);
    int withQuotedSpace = 0, withQuadruple = 0;
    for (int round = 0; round < 4000; ++round) {
        // Every 25th round may have up to 400 words.
        const std::string selection = generatedSelection(random, round % 25 == 0 ? 400 : 40);
        SCOPED_TRACE("round " + std::to_string(round) + ", selection: " + selection);
        const nuvrek::Text cleaned = nuvrek::Temizle2(selection);
        nuvrek::WordList words;
        nuvrek::SplitWords(nuvrek::spaceSeparators(), cleaned, words);
        const std::vector<AList> collected = collect(cleaned);
        // The frequencies are collected from the same cleaned and split words the step-by-step
        // version uses.
        ASSERT_EQ(collected, stepByStepCollectFrequencies(words));
        ASSERT_EQ(report(selection), stepByStepReport(selection));

        for (const std::string& word : words)
            withQuotedSpace += word.find(' ') != std::string::npos;
        for (const AList& record : collected)
            withQuadruple += std::count(record.text.begin(), record.text.end(), ' ') >= 3;
    }
    // The generator must reach the cases that matter, or agreement proves little.
    EXPECT_GT(withQuotedSpace, 500);
    EXPECT_GT(withQuadruple, 500);
}

TEST(WordFrequency, WrittenPieceByPieceItIsThePanesBytes)
{
    // Generated selections, every kind of line break, and selections longer
    // than a slice of the selection's line with a CR LF, a CR and a LF
    // across the slice's edge: the pieces put together are the pane.
    std::mt19937 random(30);
    std::vector<std::string> selections = {"", "a", "a b\nb a\r\rc\n\r a b\r", "\r\n", "\n\r"};
    for (int round = 0; round < 300; ++round)
        selections.push_back(generatedSelection(random, round % 25 == 0 ? 400 : 40));
    // The slice is 1 MiB. Each long selection puts the edge's first byte at byte slice−1, so
    // "\r\n" has its CR as the slice's last byte and its LF just past it.
    const std::size_t slice = std::size_t{1} << 20;
    for (const char* edge : {"\r\n", "\r", "\n", "\r\r\n", "ab"}) {
        std::string longOne;
        // The 10-byte pattern is repeated, then cut to exactly slice−1 bytes.
        while (longOne.size() < slice - 1)
            longOne += "ab cd ab\r\n";
        longOne.resize(slice - 1);
        longOne += edge;
        longOne += " ab cd\n";
        selections.push_back(longOne);
    }
    for (const std::string& selection : selections) {
        SCOPED_TRACE("selection of " + std::to_string(selection.size()) + " bytes: " + selection.substr(0, 60));
        std::string written;
        // Pieces passed to the callback are joined in order and must equal the whole pane.
        nuvrek::writeWordfreq(selection, [&](std::string_view piece) { written += piece; });
        ASSERT_EQ(written, report(selection));
    }
}
