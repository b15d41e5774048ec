// Tests of the verse table and of the verses a selection keeps.
#include <gtest/gtest.h>

#include <random>

#include "Arabic.h"
#include "core/letters/LetterStats.h"
#include "core/letters/LetterValue.h"
#include "core/study/VerseTable.h"
#include "core/text/TextLines.h"
#include "core/words/WordCount.h"

using namespace arabic;
using nuvrek::TextLines;
using nuvrek::VerseTable;

namespace {

VerseTable tableOf(std::string_view text)
{
    return nuvrek::buildVerseTable(TextLines(text));
}

// Lines of words drawn from a few Arabic letters, marks, quotes, signs,
// digits and colons, joined by one or more spaces; no line starts with a
// digit, so none has a reference.
std::string generatedVerses(std::mt19937& random, int lines)
{
    // "1" and ":" are among the pieces, so text that looks like a reference appears inside words.
    // The loop below keeps it from starting a line.
    static const std::string pieces[] = {alef, lam, beh, meem, kaf, teh, heh, fatha,      shadda,    tatweel,
                                         "\"", "'", "1", ":",  "(", ")", ".", alef + lam, beh + seen};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    // Zero words gives an empty line, so empty rows are tested too.
    std::uniform_int_distribution<int> wordCount(0, 12);
    std::uniform_int_distribution<int> wordLength(1, 6);
    std::uniform_int_distribution<int> spaces(1, 3);
    std::string text;
    for (int l = 0; l < lines; ++l) {
        const int words = wordCount(random);
        for (int w = 0; w < words; ++w) {
            // Spaces go only between words, so no line starts or ends with a space.
            if (w > 0)
                text.append(static_cast<std::size_t>(spaces(random)), ' ');
            const int length = wordLength(random);
            for (int p = 0; p < length; ++p) {
                std::string next = pieces[piece(random)];
                while (w == 0 && p == 0 && next == "1")
                    next = pieces[piece(random)];
                text += next;
            }
        }
        // Every line, the last included, ends with CR LF.
        text += "\r\n";
    }
    return text;
}

// The number after `label` on the first line of the report that starts with it.
std::int64_t figureOfReport(const TextLines& report, std::string_view label)
{
    for (std::int32_t i = 0; i < report.count(); ++i) {
        const std::string line = report.line(i);
        if (line.starts_with(label))
            return std::stoll(line.substr(label.size()));
    }
    // A non-fatal failure; the test goes on with -1.
    ADD_FAILURE() << "no line " << label;
    return -1;
}

// The sum of the counts of the word count report's "token:count" lines.
std::int64_t wordCountFrequencies(std::string_view selection, const TextLines& verses)
{
    TextLines report;
    nuvrek::words(selection, verses, report);
    std::int64_t sum = 0;
    bool inFrequencies = false;
    for (std::int32_t i = 0; i < report.count(); ++i) {
        const std::string line(report.fullLine(i));
        if (inFrequencies)
            sum += std::stoll(line.substr(line.rfind(':') + 1));
        else if (line.starts_with("Frequency of Word = "))
            inFrequencies = true;
    }
    return sum;
}

}  // namespace

TEST(VerseTable, AgreesWithTheReportsOnGeneratedVerseFiles)
{
    // A fixed seed gives the same twenty files on every run.
    std::mt19937 random(12);
    const std::string selections[] = {alef, lam + lam, "\"", beh + fatha, ":", tatweel, kaf + teh + beh};
    for (int file = 0; file < 20; ++file) {
        SCOPED_TRACE("file " + std::to_string(file));
        const TextLines verses(generatedVerses(random, 40));
        const VerseTable table = nuvrek::buildVerseTable(verses);
        // One row per line, empty lines included.
        ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(verses.count()));
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const nuvrek::VerseRow& row = table.rows[i];
            const std::string line = verses.line(static_cast<std::int32_t>(i));
            EXPECT_EQ(row.text(), line);
            // Generated lines never start with a digit, so no row gets a reference.
            EXPECT_TRUE(row.reference.empty());
            TextLines report;
            // The table's figures must equal the numbers the single-line reports print for the
            // same line.
            nuvrek::Nuvrekyaz(line, report);
            EXPECT_EQ(row.figures.value, figureOfReport(report, "Nuvrek = ")) << "line " << i + 1;
            nuvrek::Letters(line, report);
            EXPECT_EQ(row.figures.letters, figureOfReport(report, "Number of Letters = ")) << "line " << i + 1;
        }
        for (const std::string& selection : selections) {
            SCOPED_TRACE("selection " + selection);
            const nuvrek::VerseSelection selected = nuvrek::selectVerses(table, selection);
            std::int64_t tokens = 0;
            for (const std::int32_t row : selected.rows)
                tokens += selected.tokens[static_cast<std::size_t>(row)];
            // The tokens counted in the selected rows must add up to the word count report's
            // frequencies over the same lines.
            EXPECT_EQ(tokens, wordCountFrequencies(selection, verses));
        }
    }
}

TEST(VerseTable, FiguresAreOfTheTextWithoutItsReference)
{
    // The lines are "2:255 …", "2|256|…", an empty line, and "7 …". The second reference is read
    // as "2:256". "7" has no colon, so it stays in the text.
    const VerseTable table =
        tableOf("2:255 " + bism + " " + allah + "\r\n" + "2|256|" + allah + "\r\n" + "\r\n" + "7 " + bism + "\r\n");
    struct Expected {
        std::string reference;
        std::string_view chapter;
        std::string text;
        std::int64_t words;
        nuvrek::TextFigures figures;
    };
    // The first row's figures minus the second's are {3, 3, 102}, which are the figures of bism
    // alone. So the "7" in the last row counts as a word but adds nothing to its figures.
    const Expected expected[] = {
        {"2:255", "2", bism + " " + allah, 2, {7, 7, 168}},
        {"2:256", "2", allah, 1, {4, 4, 66}},
        {"", "", "", 0, {0, 0, 0}},
        {"", "", "7 " + bism, 2, {3, 3, 102}},
    };
    // ASSERT before indexing rows by the expected count.
    ASSERT_EQ(table.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        const nuvrek::VerseRow& row = table.rows[i];
        EXPECT_EQ(row.reference, expected[i].reference);
        EXPECT_EQ(row.chapter(), expected[i].chapter);
        EXPECT_EQ(row.text(), expected[i].text);
        EXPECT_EQ(row.words, expected[i].words);
        EXPECT_EQ(row.figures, expected[i].figures);
    }
}

TEST(VerseTable, ReadsEachLineWholeWhereWordCountReadsAPaneLine)
{
    // A line longer than a pane line: its last word lies past the cut.
    const std::string longText = std::string(nuvrek::LineList::maxLineBytes, beh[0]) + " " + alef;
    const TextLines verses("1:1 " + longText + "\r\n1:2 " + lam);
    const VerseTable table = nuvrek::buildVerseTable(verses);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].text(), longText);
    EXPECT_EQ(table.rows[0].words, 2);
    EXPECT_EQ(table.rows[0].figures, nuvrek::textFigures(longText));
    // The value covers every byte of the line, so the row is read past the cut.
    EXPECT_EQ(table.rows[0].figures.value, 2 * static_cast<std::int64_t>(nuvrek::LineList::maxLineBytes) + 1);
    // The selection is found past the cut, where Word Count does not look.
    const nuvrek::VerseSelection selected = nuvrek::selectVerses(table, alef);
    // Row 0 holds the selection once; row 1 holds it not at all.
    EXPECT_EQ(selected.rows, std::vector<std::int32_t>{0});
    EXPECT_EQ(selected.tokens, (std::vector<std::uint32_t>{1, 0}));
    // Word Count reads only up to the cut, so it finds nothing.
    EXPECT_EQ(wordCountFrequencies(alef, verses), 0);
}

TEST(SelectVerses, KeepsTheLinesHoldingTheSelectionAndCountsTheirWords)
{
    // "ab1:4 x" does not start with a reference, so its text holds the token "ab1:4".
    const VerseTable table = tableOf("1:1 ab xab b\r\n1:2 cd\r\n1:3 \"ab cd\" ab\r\nab1:4 x");
    struct Case {
        const char* name;
        std::string selection;
        std::vector<std::int32_t> rows;
        std::vector<std::uint32_t> tokens;
    };
    // With "ab", row 0 counts "ab" and "xab" but not "b". Row 2 counts the quoted "\"ab cd\"" as
    // one token plus "ab". With "b", row 0 counts three. "1:2" keeps row 1 through its reference
    // but counts no token there.
    const Case cases[] = {
        {"no selection keeps all, counts nothing", "", {0, 1, 2, 3}, {}},
        {"a piece of words", "ab", {0, 2, 3}, {2, 0, 2, 1}},
        {"a quoted word is one word", "cd", {1, 2}, {0, 1, 1, 0}},
        // The line is searched whole, but only the text's words are counted.
        {"found in the reference only", "1:2", {1}, {0, 0, 0, 0}},
        {"found nowhere", "zz", {}, {0, 0, 0, 0}},
        {"selection cut at its nul", std::string("b\0z", 3), {0, 2, 3}, {3, 0, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nuvrek::VerseSelection selected = nuvrek::selectVerses(table, c.selection);
        EXPECT_EQ(selected.rows, c.rows);
        EXPECT_EQ(selected.tokens, c.tokens);
        // withTokens follows from whether the selection string is non-empty. The NUL case has
        // three bytes, so it is true.
        EXPECT_EQ(selected.withTokens, !c.selection.empty());
    }
}
