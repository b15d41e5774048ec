// The one filter path of the tables: the rows kept, the chance question they ask, and its sentences.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Arabic.h"
#include "core/study/FilterWithChance.h"
#include "core/text/TextLines.h"

using namespace arabic;

namespace {

// Four verses: values 4, 1, 7 and 400 (one teh marbuta and a tatweel, worth
// nothing), of 2, 1, 4 and 2 counted letters and 2, 1, 2 and 1 words.
const std::string fourVerses = "1:1 " + beh + " " + beh + "\n1:2 " + alef + "\n2:1 " + beh + beh + beh + " " + alef
                               + "\n2:2 " + tehMarbuta + tatweel + "\n";

// Builds the verse table from the four verses, then the text pieces from that table; pieces must
// stay declared after verses, because members are initialised in declaration order and pieces
// reads verses.
struct Tables {
    nuvrek::VerseTable verses = nuvrek::buildVerseTable(nuvrek::TextLines(fourVerses));
    nuvrek::TextPieces pieces = nuvrek::textPieces(verses);
};

// The indexes of all four rows in text order, for the cases that start from the whole table.
std::vector<std::int32_t> everyRow()
{
    return {0, 1, 2, 3};
}

}  // namespace

TEST(FilterWithChance, TheTextsPiecesAreItsLettersAndWords)
{
    const Tables tables;
    // With true, the pool keeps the zero-valued tatweel, and the entries come out by rising value;
    // beh's count of 5 is the two behs of 1:1 plus the three of 2:1.
    const std::vector<nuvrek::chance::ValueCount> withTatweel = nuvrek::letterPool(tables.pieces, true);
    ASSERT_EQ(withTatweel.size(), 4u);
    EXPECT_EQ(withTatweel[0].value, 0);  // the tatweel
    EXPECT_EQ(withTatweel[0].count, 1);
    EXPECT_EQ(withTatweel[1].value, 1);
    EXPECT_EQ(withTatweel[1].count, 2);
    EXPECT_EQ(withTatweel[2].value, 2);
    EXPECT_EQ(withTatweel[2].count, 5);
    EXPECT_EQ(withTatweel[3].value, 400);
    // Leaving the tatweel out drops only its zero-valued entry, so 1, 2 and 400 remain.
    EXPECT_EQ(nuvrek::letterPool(tables.pieces, false).size(), 3u);
    // The words by value: alef twice (1), beh twice (2), three behs (6), the
    // teh marbuta with its tatweel (400).
    std::vector<std::pair<std::int64_t, std::int64_t>> words;
    for (const auto& word : tables.pieces.words)
        words.emplace_back(word.value, word.count);
    EXPECT_EQ(words, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 2}, {2, 2}, {6, 1}, {400, 1}}));
}

TEST(FilterWithChance, KeepsTheRowsAndAsksOfTheirMultiples)
{
    const Tables tables;
    // Each case gives a filter and its starting rows, the rows expected to remain, and whether a
    // chance question is asked; when one is asked, it gives that question's expected figures, and
    // tableMultiples is read only in narrowed cases.
    struct Case {
        const char* name;
        std::vector<std::int32_t> rows;
        nuvrek::ValueFilter filter;
        std::vector<std::int32_t> kept;
        bool asked;
        std::int64_t rowsAsked;
        std::int64_t multiples;
        bool narrowed;
        std::int64_t tableMultiples;
        std::vector<std::int64_t> rowLetters;
        std::vector<std::int64_t> rowWords;
    };
    // With divisor 4, rows 0 and 3 (values 4 and 400) are kept. Starting from rows 1 to 3 leaves
    // only 400, while the whole table still has two multiples, so that question is narrowed. With
    // value 7 and divisor 7, only row 2 remains, and of 4, 1, 7 and 400 only 7 divides by 7. A
    // value with no divisor asks nothing.
    const Case cases[] = {
        {"no filter", everyRow(), {}, {0, 1, 2, 3}, false, 0, 0, false, 0, {}, {}},
        {"value", everyRow(), {7, std::nullopt}, {2}, false, 0, 0, false, 0, {}, {}},
        {"multiple of, every row",
         everyRow(),
         {std::nullopt, 4},
         {0, 3},
         true,
         4,
         2,
         false,
         0,
         {2, 1, 4, 2},
         {2, 1, 2, 1}},
        {"multiple of, a selection's rows",
         {1, 2, 3},
         {std::nullopt, 4},
         {3},
         true,
         3,
         1,
         true,
         2,
         {1, 4, 2},
         {1, 2, 1}},
        {"the multiples among the rows of the value", everyRow(), {7, 7}, {2}, true, 1, 1, true, 1, {4}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nuvrek::FilteredRows filtered = nuvrek::filterVerseRows(tables.verses, tables.pieces, c.rows, c.filter);
        EXPECT_EQ(filtered.rows, c.kept);
        // A question exists only when the filter names a divisor, so the later dereference of
        // multipleOf is reached only in asked cases.
        ASSERT_EQ(filtered.chance.has_value(), c.asked);
        if (!c.asked)
            continue;
        const nuvrek::ChanceQuestion& question = *filtered.chance;
        EXPECT_EQ(question.divisor, *c.filter.multipleOf);
        EXPECT_EQ(question.rows, c.rowsAsked);
        EXPECT_EQ(question.multiples, c.multiples);
        EXPECT_EQ(question.narrowed, c.narrowed);
        if (c.narrowed) {
            EXPECT_EQ(question.tableRows, 4);
            EXPECT_EQ(question.tableMultiples, c.tableMultiples);
        }
        // The per-row letter and word counts follow the rows asked, not the rows kept: in the
        // selection case, rows 1, 2 and 3 give 1, 4 and 2 letters.
        EXPECT_EQ(question.rowLetters, c.rowLetters);
        ASSERT_TRUE(question.words.has_value());
        EXPECT_EQ(question.words->pieces, c.rowWords);
    }
}

TEST(FilterWithChance, ChaptersNarrowedToASelectionAreNoRowsOfTheWholeTable)
{
    const Tables tables;
    // Selecting by alef keeps 1:2 and 2:1, one verse in each chapter, so the chapter rows hold
    // values 1 and 7.
    const nuvrek::VerseSelection selected = nuvrek::selectVerses(tables.verses, alef);
    const std::vector<nuvrek::ChapterRow> chapters = nuvrek::chapterRows(tables.verses, selected);
    const nuvrek::ValueFilter filter{std::nullopt, 7};
    // Passed true, the call reports the question as not narrowed, although the chapter rows were
    // built from a selection.
    const nuvrek::FilteredRows narrowed = nuvrek::filterChapterRows(chapters, true, tables.pieces, filter);
    ASSERT_TRUE(narrowed.chance.has_value());
    EXPECT_FALSE(narrowed.chance->narrowed);
    // Chapter 1 holds only 1:2 of the selection (value 1), chapter 2 only 2:1 (7).
    EXPECT_EQ(narrowed.rows, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(narrowed.chance->rowLetters, (std::vector<std::int64_t>{1, 4}));
    EXPECT_EQ(narrowed.chance->words->pieces, (std::vector<std::int64_t>{1, 2}));

    const std::vector<nuvrek::ChapterRow> whole =
        nuvrek::chapterRows(tables.verses, nuvrek::selectVerses(tables.verses, {}));
    const nuvrek::FilteredRows ofAValue =
        nuvrek::filterChapterRows(whole, false, tables.pieces, nuvrek::ValueFilter{5, 5});
    ASSERT_TRUE(ofAValue.chance.has_value());
    EXPECT_TRUE(ofAValue.chance->narrowed);
    EXPECT_EQ(ofAValue.chance->tableRows, 2);
    EXPECT_EQ(ofAValue.chance->tableMultiples, 1);  // 5 (1:1 and 1:2); 407 is none
}

TEST(TableChance, TheSentencesSayEachAnswerThereIs)
{
    nuvrek::ChanceQuestion question;
    question.divisor = 19;
    question.rows = 120;
    question.multiples = 12;
    question.tableRows = 6236;
    question.tableMultiples = 330;
    nuvrek::ChanceAnswers answers;
    // With only expected and logLetters filled, there is a single sentence: 6.3149 prints with two
    // decimals, and the tail is printed back from its log.
    answers.expected = 6.3149;
    answers.logLetters = std::log(0.0213);
    const std::string first =
        "12 of 120 rows are multiples of 19; with this text's letters at random: expected 6.31, P(at least 12) = "
        "0.0213";
    EXPECT_EQ(nuvrek::chanceSentences(question, answers), std::vector<std::string>{first});

    // Filling the shuffle counts and marking the question narrowed adds three sentences; each
    // shuffle p is (hits + 1) / (shuffles + 1), so 21/1001 gives 0.0210 and 1/1001 gives 0.000999.
    answers.shuffles = 1000;
    answers.letterShuffles = 20;
    answers.wordShuffles = 0;
    question.narrowed = true;
    answers.logDrawn = std::log(4.5e-7);
    EXPECT_EQ(nuvrek::chanceSentences(question, answers),
              (std::vector<std::string>{
                  first,
                  "1000 shuffles of this text's letters: 20 gave at least 12 multiples; p = 0.0210",
                  "1000 shuffles of this text's words among its verses: 0 gave at least 12 multiples; p = 0.000999",
                  "the filters keep 120 of 6236 rows, 330 of the 6236 are multiples: P(at least 12 of 120) = 4.50e-07",
              }));

    // Default answers with a divisor above 1048576 give one sentence, whose random-letters part
    // says it was not worked out.
    const nuvrek::ChanceAnswers tooLarge;
    question.divisor = 3000000;
    question.narrowed = false;
    EXPECT_EQ(nuvrek::chanceSentences(question, tooLarge),
              std::vector<std::string>{"12 of 120 rows are multiples of 3000000; with this text's letters at random: "
                                       "not worked out for a divisor above 1048576 that a row can reach"});
}
