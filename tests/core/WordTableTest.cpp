// Tests of the word table, the words a selection keeps, and the verses holding them.
#include <gtest/gtest.h>

#include <random>

#include "Arabic.h"
#include "core/study/WordTable.h"
#include "core/text/TextLines.h"

using namespace arabic;
using nuvrek::WordForm;

namespace {

// One table row flattened with its verse rows, so whole tables compare with == and a failure
// prints every field; the field order is the order of the expected literals in the tests below.
struct WordSums {
    std::string word;
    std::int64_t count, verses, letters, counted, value;
    std::vector<std::int32_t> verseRows;
    bool operator==(const WordSums&) const = default;
};

// Keeps the table's row order, so a test comparing sums also checks the ranking. versesOf throws
// std::logic_error on a table built with VersePairs::dropped, so this must only see tables that
// kept their verse pairs.
std::vector<WordSums> sums(const nuvrek::WordTable& table)
{
    std::vector<WordSums> out;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        const auto verses = table.versesOf(r);
        out.push_back({std::string(row.word),
                       row.count,
                       row.verses,
                       row.figures.letters,
                       row.figures.counted,
                       row.figures.value,
                       {verses.begin(), verses.end()}});
    }
    return out;
}

// The two-step build, verse table first: the reference the one-pass and text-reading builds are
// held to.
nuvrek::WordTable tableOf(std::string_view text, WordForm form)
{
    return nuvrek::buildWordTable(nuvrek::buildVerseTable(nuvrek::TextLines(text)), form);
}

}  // namespace

TEST(WordTable, CountsEveryDistinctWordMostFrequentFirst)
{
    const std::string bismMarked = beh + fatha + seen + meem;
    const std::string bismStretched = beh + tatweel + seen + meem;
    // Four verse rows, the empty third line included as row 2. Each reference ("1:1 ", "1:2 ")
    // leads its line and is not counted as a word.
    const std::string verses = "1:1 " + allah + " " + bism + " " + allah + "\r\n"  //
                               + "1:2 " + bismMarked + " " + fatha + "\r\n"        //
                               + "\r\n"                                            //
                               + bismStretched + " " + bism + " " + allah + "\r\n";
    struct Case {
        const char* name;
        WordForm form;
        std::vector<WordSums> expected;
    };
    // Traced for allah: twice in row 0 and once in row 3, so count 3, verses 2, rows {0, 3}. Under
    // plain, bism, bismMarked and bismStretched become one word: 2 + 1 + 1 = 4 occurrences in rows
    // 0, 1 and 3, which ranks it above allah.
    const Case cases[] = {
        {"as written: ties stay in order of first occurrence",
         WordForm::asWritten,
         {{allah, 3, 2, 4, 4, 66, {0, 3}},
          {bism, 2, 2, 3, 3, 102, {0, 3}},
          {bismMarked, 1, 1, 4, 3, 102, {1}},
          {fatha, 1, 1, 1, 0, 0, {1}},
          {bismStretched, 1, 1, 4, 4, 102, {3}}}},
        {"plain: marks and tatweel go, a word of marks alone is dropped",
         WordForm::plain,
         {{bism, 4, 3, 3, 3, 102, {0, 1, 3}}, {allah, 3, 2, 4, 4, 66, {0, 3}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sums(tableOf(verses, c.form)), c.expected);
    }
}

TEST(WordTable, BuiltInOnePassWithTheVerseTableIsTheSame)
{
    // Three verse rows: "1:1 …", a line with no reference, and "2|1|" followed by bism, whose
    // prefix is a reference and not a word.
    const std::string verses = "1:1 " + allah + " " + bism + fatha + "\r\n" + bism + " " + allah + "\r\n2|1|" + bism;
    for (const WordForm form : {WordForm::asWritten, WordForm::plain}) {
        SCOPED_TRACE(form == WordForm::plain ? "plain" : "as written");
        const nuvrek::TextLines lines(verses);
        // buildStudyTables builds the verse table and the word table together; its word table must
        // match the two-step build for either form.
        const nuvrek::StudyTables both = nuvrek::buildStudyTables(lines, form);
        EXPECT_EQ(sums(both.words), sums(nuvrek::buildWordTable(nuvrek::buildVerseTable(lines), form)));
        EXPECT_EQ(both.verses.rows.size(), 3u);
        EXPECT_EQ(both.words.verseCount, 3u);
    }
}

TEST(WordTable, ReadFromTheTextItIsTheSameWithOrWithoutItsVersePairs)
{
    // Words repeated within a verse and across verses, in a verse of its
    // own, and a verse holding none: its "verses" column is counted without
    // the pairs too, and a table without them refuses to say which verses.
    const std::string verses = "1:1 " + allah + " " + bism + " " + allah + "\r\n" + bism + fatha + "\r\n\r\n2|1|" + bism
                               + " " + allah + " " + allah + "\r\n" + fatha;
    for (const WordForm form : {WordForm::asWritten, WordForm::plain}) {
        SCOPED_TRACE(form == WordForm::plain ? "plain" : "as written");
        const nuvrek::WordTable kept = nuvrek::buildWordTable(verses, form, nuvrek::defaultConvention());
        const nuvrek::WordTable dropped =
            nuvrek::buildWordTable(verses, form, nuvrek::defaultConvention(), nuvrek::VersePairs::dropped);
        EXPECT_EQ(sums(kept), sums(tableOf(verses, form)));
        // Only the word, count and verses columns are compared here: sums would call versesOf,
        // which a dropped table refuses.
        ASSERT_EQ(dropped.rows.size(), kept.rows.size());
        for (std::size_t r = 0; r < kept.rows.size(); ++r) {
            EXPECT_EQ(dropped.rows[r].word, kept.rows[r].word);
            EXPECT_EQ(dropped.rows[r].count, kept.rows[r].count);
            EXPECT_EQ(dropped.rows[r].verses, kept.rows[r].verses);
        }
        EXPECT_THROW(dropped.versesOf(0), std::logic_error);
        const std::vector<std::int32_t> rows = {0};
        EXPECT_THROW(nuvrek::versesHoldingAny(dropped, rows), std::logic_error);
    }
}

TEST(WordTable, CountsTheWordsOfALineLongerThanAPaneLine)
{
    // Exactly maxLineBytes bytes before " tail", so the line exceeds a LineList line. The long
    // word must still come whole as one row, and "tail" must follow it.
    const std::string first(nuvrek::LineList::maxLineBytes, 'a');
    const auto table = tableOf("1:1 " + first + " tail", WordForm::asWritten);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].word, first);
    EXPECT_EQ(table.rows[1].word, "tail");
}

TEST(WordTable, ReferencesAreNoWords)
{
    // The leading "1|2|" of the second line is a reference and is stripped, leaving "ab". A "1:1"
    // after the first word is counted as a word. "ab" (count 2) ranks above "1:1" (count 1).
    const auto table = tableOf("1:1 ab\r\n1|2|ab 1:1", WordForm::asWritten);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].word, "ab");
    EXPECT_EQ(table.rows[1].word, "1:1");
}

TEST(SelectWords, KeepsTheWordsHoldingTheSelection)
{
    const std::string marked = beh + fatha + seen;
    // Text: beh fatha seen, beh seen, seen, beh seen. As written that gives beh seen (count 2),
    // the marked word and seen as rows 0 to 2. Under plain it gives beh seen (count 3) and seen.
    const auto asWritten = tableOf(marked + " " + beh + seen + " " + seen + " " + beh + seen, WordForm::asWritten);
    const auto plain = tableOf(marked + " " + beh + seen + " " + seen + " " + beh + seen, WordForm::plain);
    struct Case {
        const char* name;
        const nuvrek::WordTable& table;
        WordForm form;
        std::string selection;
        std::vector<std::int32_t> rows;
    };
    // asWritten rows: beh seen (2), beh fatha seen, seen; plain rows: beh seen (3), seen.
    const Case cases[] = {
        {"no selection keeps every word", asWritten, WordForm::asWritten, "", {0, 1, 2}},
        {"as written, marks tell words apart", asWritten, WordForm::asWritten, beh + seen, {0}},
        {"a piece of words", asWritten, WordForm::asWritten, seen, {0, 1, 2}},
        {"plain, the selection is made plain too", plain, WordForm::plain, beh + fatha + seen, {0}},
        {"plain, a selection of marks alone finds nothing", plain, WordForm::plain, fatha, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nuvrek::selectWords(c.table, c.selection, c.form), c.rows);
    }
}

TEST(VersesHoldingAny, CountsEachVerseOnce)
{
    // Four lines become verses 0 to 3, with no references.
    const auto table = tableOf("a b\r\nb\r\nc a\r\nd", WordForm::asWritten);
    // Rows: a (verses 0, 2), b (0, 1), c (2), d (3).
    struct Case {
        const char* name;
        std::vector<std::int32_t> rows;
        std::int64_t verses;
    };
    const Case cases[] = {
        {"none", {}, 0}, {"one word", {0}, 2}, {"shared verses once", {0, 1, 2}, 3}, {"all", {3, 2, 1, 0}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nuvrek::versesHoldingAny(table, c.rows), c.verses);
    }
}

TEST(VersesHoldingAny, ReadAgainFromTheTextItCountsWhatTheListedRowsHold)
{
    // Short words of a few letters, marks and tatweel, so that words meet
    // under plain form, a word made empty by it, references and empty lines;
    // every selection and value filter a listing may be narrowed by.
    const std::string pieces[] = {alef, beh, lam, fatha, shadda, tatweel, " ", " ", "\r\n", "\r\n1:2 ", "\n"};
    // A fixed seed, so every run draws the same 60 texts and a failure can be repeated from its
    // trace.
    std::mt19937 random(5);
    for (int file = 0; file < 60; ++file) {
        std::string text;
        for (int i = std::uniform_int_distribution<int>(0, 60)(random); i > 0; --i)
            text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
        for (const WordForm form : {WordForm::asWritten, WordForm::plain}) {
            const nuvrek::WordTable table = nuvrek::buildWordTable(text, form);
            for (const std::string& selection : {std::string(), alef, beh + lam, fatha, alef + fatha}) {
                for (const nuvrek::ValueFilter filter :
                     {nuvrek::ValueFilter{}, nuvrek::ValueFilter{2, std::nullopt}, nuvrek::ValueFilter{std::nullopt, 3},
                      nuvrek::ValueFilter{31, 31}}) {
                    SCOPED_TRACE(::testing::Message() << "file " << file << " plain " << (form == WordForm::plain)
                                                      << " selection " << selection.size() << " bytes");
                    // Selects words from the table, then filters them by each row's figures.value,
                    // giving the rows a listing would show.
                    std::vector<std::int32_t> rows = nuvrek::selectWords(table, selection, form);
                    nuvrek::filterByValue(rows, filter, [&](std::int32_t row) {
                        return table.rows[static_cast<std::size_t>(row)].figures.value;
                    });
                    const nuvrek::WordRowTest listed(selection, form, filter, nuvrek::defaultConvention());
                    // Reading the text again through a WordRowTest built from the same selection,
                    // form and filter must count the same verses as the table's selected rows.
                    EXPECT_EQ(nuvrek::versesHoldingAny(text, form, listed), nuvrek::versesHoldingAny(table, rows));
                }
            }
        }
    }
}
