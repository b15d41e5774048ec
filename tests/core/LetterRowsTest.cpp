// Tests of the letter table: its columns under each convention, its counts held to the Letters report's, and its listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "Arabic.h"
#include "VerseTexts.h"
#include "core/letters/LetterStats.h"
#include "core/study/LetterListing.h"
#include "core/study/LetterRows.h"
#include "core/text/TextLines.h"

using namespace arabic;
using nuvrek::Convention;
using nuvrek::ConventionChoices;
using nuvrek::LetterRows;

namespace {

// Builds the verse table of a text under the given convention, or under the default one when none
// is given.
nuvrek::VerseTable tableOf(std::string_view text, const Convention& convention = nuvrek::defaultConvention())
{
    return nuvrek::buildVerseTable(nuvrek::TextLines(text), nullptr, convention);
}

// Row indexes 0 to n - 1 in table order, which is the whole table as a row list.
std::vector<std::int32_t> everyRow(const nuvrek::VerseTable& table)
{
    std::vector<std::int32_t> rows(table.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<std::int32_t>(i);
    return rows;
}

// Each column's sum over the rows, by the column's letter (0 for a letter
// without a column).
nuvrek::LetterCounts columnSums(const LetterRows& rows)
{
    nuvrek::LetterCounts sums{};
    // Column k's count in row r is added under letters[k], so letters without a column stay at 0
    // and the result compares directly with a whole-text LetterCounts.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t k = 0; k < rows.letters.size(); ++k)
            sums[static_cast<std::size_t>(rows.letters[k])] += static_cast<std::int32_t>(rows.count(r, k));
    return sums;
}

// Sets every rule away from its default at once; the first test shows that 30 columns remain under
// it.
Convention everyChoice()
{
    ConventionChoices choices;
    choices.values = nuvrek::ValueSystem::maghribi;
    choices.hamza = nuvrek::HamzaRule::seat;
    choices.tehMarbuta = nuvrek::TehMarbutaRule::heh;
    choices.alefMaksura = nuvrek::AlefMaksuraRule::yeh;
    choices.shadda = nuvrek::ShaddaRule::doubled;
    return Convention(choices);
}

// Looks up the counted-letter index from the letter's first byte only.
int entryOf(const std::string& letter)
{
    return nuvrek::countedLetterIndex(static_cast<unsigned char>(letter[0]));
}

}  // namespace

TEST(LetterColumns, AMergedLetterHasNoColumnOfItsOwn)
{
    struct Case {
        const char* name;
        ConventionChoices choices;
        std::vector<std::string> gone;
    };
    // Each choice set changes one rule from the default, so each case shows which letters that
    // rule alone takes out of the columns.
    ConventionChoices seat, asHeh, asYeh;
    seat.hamza = nuvrek::HamzaRule::seat;
    asHeh.tehMarbuta = nuvrek::TehMarbutaRule::heh;
    asYeh.alefMaksura = nuvrek::AlefMaksuraRule::yeh;
    ConventionChoices values;
    values.values = nuvrek::ValueSystem::ordinal;
    const Case cases[] = {
        {"the default", {}, {}},
        {"values change no column", values, {}},
        {"hamza on its seat", seat, {alefMadda, alefHamzaAbove, wawHamza, alefHamzaBelow, yehHamza}},
        {"teh marbuta as heh", asHeh, {tehMarbuta}},
        {"alef maksura as yeh", asYeh, {alefMaksura}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> expected;
        // The expected columns are the counted-letter indexes from 0 upwards in order, skipping
        // the merged ones.
        for (int letter = 0; letter < nuvrek::countedLetterCount; ++letter)
            if (std::none_of(c.gone.begin(), c.gone.end(), [&](const std::string& g) { return entryOf(g) == letter; }))
                expected.push_back(letter);
        EXPECT_EQ(nuvrek::letterColumns(Convention(c.choices)), expected);
    }
    // With every rule changed, the five hamza forms, teh marbuta and alef maksura all leave, and
    // 30 columns remain.
    EXPECT_EQ(nuvrek::letterColumns(everyChoice()).size(), 30u);
}

TEST(LetterRows, EachColumnSumsToTheLettersReportsCountOverTheWholeText)
{
    // The real text's shape, one without references, and small texts of a
    // few verses: by verse, by chapter, with and without a selection.
    const std::string texts[] = {
        versetexts::generatedVerseText(),
        versetexts::generatedVerseText({.verses = 300, .chapters = 9, .seed = 7, .references = false}),
        versetexts::generatedVerseText({.verses = 5, .chapters = 2, .seed = 3}),
    };
    // For each text, the per-verse and per-chapter tables over every row must both sum to
    // Harfler's whole-text counts under the default convention.
    for (const std::string& text : texts) {
        nuvrek::LetterCounts whole{};
        nuvrek::Harfler(text, whole);
        const nuvrek::VerseTable table = tableOf(text);
        const nuvrek::RowGroups chapters = nuvrek::chapterGroups(table);
        const std::vector<std::int32_t> rows = everyRow(table);
        EXPECT_EQ(columnSums(nuvrek::lettersByVerse(table, rows, nuvrek::defaultConvention())), whole);
        EXPECT_EQ(columnSums(nuvrek::lettersByGroup(table, rows, chapters, nuvrek::defaultConvention())), whole);

        // The rows a selection keeps sum to the report's counts of their texts.
        const nuvrek::VerseSelection selected = nuvrek::selectVerses(table, beh + alef);
        const LetterRows kept = nuvrek::lettersByGroup(table, selected.rows, chapters, nuvrek::defaultConvention());
        nuvrek::LetterTally tally;
        for (const std::int32_t row : selected.rows)
            tally.add(table.rows[static_cast<std::size_t>(row)].text());
        EXPECT_EQ(columnSums(kept), tally.counts());
    }
}

TEST(LetterRows, RowsCountedOnRequestAreTheRowsThatHoldTheirCounts)
{
    // Read in order, backwards, and each row twice over, under either
    // convention, of every row and of a selection's.
    const std::string text = versetexts::generatedVerseText({.verses = 500, .chapters = 9, .seed = 5});
    // Each convention is tried on a table built under that same convention, and the rows lists
    // include an empty one.
    for (const Convention& convention : {nuvrek::defaultConvention(), everyChoice()}) {
        const nuvrek::VerseTable table = tableOf(text, convention);
        for (const std::vector<std::int32_t>& rows :
             {everyRow(table), nuvrek::selectVerses(table, beh + alef).rows, std::vector<std::int32_t>{}}) {
            // lettersByVerse holds its counts up front, while lettersOnRequest keeps an empty
            // counts vector and must still give the same letters, sources and row count.
            const LetterRows held = nuvrek::lettersByVerse(table, rows, convention);
            const LetterRows counted = nuvrek::lettersOnRequest(table, rows, convention);
            ASSERT_EQ(counted.size(), held.size());
            EXPECT_TRUE(counted.counts.empty());
            EXPECT_EQ(counted.letters, held.letters);
            EXPECT_EQ(counted.sources, held.sources);
            std::vector<std::size_t> order(held.size());
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::vector<std::size_t> backwards(order.rbegin(), order.rend());
            // Reading forwards, backwards and each row twice shows that the rows counted on
            // request give the same counts, value and first column, whatever the order or
            // repetition of requests.
            for (const auto& reading : {order, backwards})
                for (const std::size_t r : reading)
                    for (int twice = 0; twice < 2; ++twice) {
                        const auto a = held.countsOf(r), b = counted.countsOf(r);
                        ASSERT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "row " << r;
                        ASSERT_EQ(counted.figures[r].value, held.figures[r].value) << "row " << r;
                        ASSERT_EQ(counted.count(r, 0), held.count(r, 0)) << "row " << r;
                    }
        }
    }
}

TEST(LetterRows, UnderAnyConventionARowsCountsAddUpToItsCountedLetters)
{
    // A doubling shadda counts its letter twice in the column as in
    // `counted`; a merged letter is counted in its seat's column.
    const std::string text = versetexts::generatedVerseText({.verses = 2000, .chapters = 40, .seed = 11});
    for (const Convention& convention : {nuvrek::defaultConvention(), everyChoice()}) {
        const nuvrek::VerseTable table = tableOf(text, convention);
        const nuvrek::RowGroups chapters = nuvrek::chapterGroups(table);
        const std::vector<std::int32_t> rows = everyRow(table);
        std::int64_t counted = 0;
        for (const LetterRows& letters : {nuvrek::lettersByVerse(table, rows, convention),
                                          nuvrek::lettersByGroup(table, rows, chapters, convention)}) {
            ASSERT_EQ(letters.counts.size(), letters.size() * letters.letters.size());
            std::int64_t sumOfRows = 0;
            for (std::size_t r = 0; r < letters.size(); ++r) {
                const auto counts = letters.countsOf(r);
                const std::int64_t sum = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
                // Each row's column counts must add up to the row's counted figure, even under a
                // convention that doubles shadda and merges letters.
                ASSERT_EQ(sum, letters.figures[r].counted) << "row " << r;
                sumOfRows += sum;
            }
            // The first table's total becomes the reference, and the per-chapter table over the
            // same rows must reach the same total.
            if (counted == 0)
                counted = sumOfRows;
            EXPECT_EQ(sumOfRows, counted);
        }
        nuvrek::LetterCounts whole{}, doubled{};
        // tallyLetters fills both arrays, but only whole is compared with the per-verse column
        // sums.
        nuvrek::tallyLetters(text, convention, whole, doubled);
        EXPECT_EQ(columnSums(nuvrek::lettersByVerse(table, rows, convention)), whole);
    }
}

TEST(LetterRows, AGroupsCellIsMadeOfTheVersesHoldingItsLetter)
{
    ConventionChoices seat;
    seat.hamza = nuvrek::HamzaRule::seat;
    const Convention convention(seat);
    // Rows follow text order: 0 is 1:1, 1 is 2:1, 2 is 1:2, 3 is 1:3 and 4 is 2:2. With the lines
    // out of order, chapter 1's group is rows 0, 2 and 3, and chapter 2's is rows 1 and 4.
    const nuvrek::VerseTable table = tableOf("1:1 " + beh + alef + "\r\n2:1 " + lam + "\r\n1:2 " + alefHamzaAbove + lam
                                                 + "\r\n1:3 " + beh + lam + "\r\n2:2 " + alef,
                                             convention);
    const nuvrek::RowGroups chapters = nuvrek::chapterGroups(table);
    const std::vector<std::int32_t> rows = everyRow(table);
    const int alefEntry = entryOf(alef);
    // Chapter 1's alefs are verses 1 and 2, the hamza on its seat counted as alef.
    EXPECT_EQ(nuvrek::versesHoldingLetter(table, rows, chapters, 0, alefEntry, convention),
              (std::vector<std::int32_t>{0, 2}));
    // Group 1 is chapter 2, whose only alef is row 4; row 1 holds only a lam.
    EXPECT_EQ(nuvrek::versesHoldingLetter(table, rows, chapters, 1, alefEntry, convention),
              (std::vector<std::int32_t>{4}));
    // Dropping row 0 from the rows list also drops it from the answer, leaving only the hamza
    // verse.
    EXPECT_EQ(nuvrek::versesHoldingLetter(table, {rows.begin() + 1, rows.end()}, chapters, 0, alefEntry, convention),
              (std::vector<std::int32_t>{2}));
    EXPECT_EQ(nuvrek::versesHoldingLetter(table, rows, chapters, 0, entryOf(meem), convention),
              (std::vector<std::int32_t>{}));
}

TEST(LetterListing, NamesEachColumnByItsLetterAndTotalsEveryColumn)
{
    ConventionChoices asHeh;
    asHeh.tehMarbuta = nuvrek::TehMarbutaRule::heh;
    const Convention convention(asHeh);
    // Two lines: 1:1 holds beh, teh marbuta and fatha, and the second line holds two hehs and has
    // no reference; under this convention teh marbuta counts as heh.
    const nuvrek::VerseTable table = tableOf("1:1 " + beh + tehMarbuta + fatha + "\r\n" + heh + heh, convention);
    const std::vector<std::int32_t> rows = everyRow(table);
    const LetterRows letters = nuvrek::lettersByVerse(table, rows, convention);
    // The rows are listed in the order {1, 0}, so the unreferenced line comes first, and a totals
    // row follows them.
    const nuvrek::LetterListing listing(table, nullptr, letters, {1, 0}, nuvrek::Totals::with);

    const auto columns = listing.columns();
    // Two leading columns, then 36 letter columns with teh marbuta merged away, then the letters
    // and counted columns.
    ASSERT_EQ(columns.size(), 2u + 36u + 2u);
    EXPECT_EQ(columns[0], "line");
    EXPECT_EQ(columns[1], "reference");
    EXPECT_EQ(columns[2], nuvrek::letterTableEntry(0));
    EXPECT_EQ(std::count(columns.begin(), columns.end(), std::string_view(tehMarbuta)), 0);
    EXPECT_EQ(columns[columns.size() - 2], "letters");
    EXPECT_EQ(columns.back(), "counted");
    // Finds a letter's column index by its heading; the group listing below uses it less one.
    const auto column = [&](const std::string& letter) {
        return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), std::string_view(letter))
                                        - columns.begin());
    };
    using nuvrek::Cell;
    ASSERT_EQ(listing.rowCount(), 3u);
    // The rows in the order given: line 2 first, which has no reference.
    EXPECT_EQ(listing.cell(0, 0), Cell::of(std::int64_t{2}));
    EXPECT_EQ(listing.cell(0, 1), Cell::empty());
    EXPECT_EQ(listing.cell(0, column(heh)), Cell::of(std::int64_t{2}));
    EXPECT_EQ(listing.cell(1, 1), Cell::of(std::string_view("1:1")));
    EXPECT_EQ(listing.cell(1, column(heh)), Cell::of(std::int64_t{1}));
    EXPECT_EQ(listing.cell(1, column(beh)), Cell::of(std::int64_t{1}));
    EXPECT_EQ(listing.cell(1, columns.size() - 2), Cell::of(std::int64_t{3}));
    EXPECT_EQ(listing.cell(1, columns.size() - 1), Cell::of(std::int64_t{2}));
    EXPECT_EQ(listing.cell(2, 0), Cell::of(std::string_view("total")));
    EXPECT_EQ(listing.cell(2, 1), Cell::empty());
    // The totals row adds both rows: heh 2 + 1 = 3, letters 3 + 2 = 5, counted 2 + 2 = 4.
    EXPECT_EQ(listing.cell(2, column(heh)), Cell::of(std::int64_t{3}));
    EXPECT_EQ(listing.cell(2, columns.size() - 2), Cell::of(std::int64_t{5}));
    EXPECT_EQ(listing.cell(2, columns.size() - 1), Cell::of(std::int64_t{4}));
    // letterRowOf maps a listing row back to its letter row: listing row 0 is letter row 1, and
    // the totals row has none, which gives -1.
    EXPECT_EQ(listing.letterRowOf(0), 1);
    EXPECT_EQ(listing.letterRowOf(2), -1);

    // Group rows have one column before the letters: the groups' heading.
    const nuvrek::RowGroups chapters = nuvrek::chapterGroups(table);
    const LetterRows byChapter = nuvrek::lettersByGroup(table, rows, chapters, convention);
    // With groups, one heading column replaces line and reference, and this listing has no totals
    // row.
    const nuvrek::LetterListing groups(table, &chapters, byChapter, {0, 1}, nuvrek::Totals::without);
    EXPECT_EQ(groups.columns()[0], "chapter");
    EXPECT_EQ(groups.columns().size(), 1u + 36u + 2u);
    EXPECT_EQ(groups.firstLetterColumn(), 1u);
    EXPECT_EQ(groups.cell(0, 0), Cell::of(std::string_view("1")));
    // The second group is the unreferenced line, and its heading is empty.
    EXPECT_EQ(groups.cell(1, 0), Cell::of(std::string_view("")));
    // Letter columns sit one place further left than in the verse listing, hence column(heh) - 1;
    // this group holds the line's two hehs.
    EXPECT_EQ(groups.cell(1, column(heh) - 1), Cell::of(std::int64_t{2}));
}
