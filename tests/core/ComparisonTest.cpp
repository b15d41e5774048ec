// Tests of two texts compared: how their verses and chapters are paired, what differs, and the listings' figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Arabic.h"
#include "VerseTexts.h"
#include "core/letters/LetterTable.h"
#include "core/study/ComparisonListing.h"
#include "core/text/TextLines.h"

using namespace arabic;
using nuvrek::Cell;
using nuvrek::Comparison;
using nuvrek::Presence;

namespace {

// Builds a verse table from a text, with buildVerseTable's other arguments left at their defaults.
nuvrek::VerseTable tableOf(std::string_view text)
{
    return nuvrek::buildVerseTable(nuvrek::TextLines(text));
}

// The fields of a ComparedRow these tests check; a and b are row indices into the A and B tables,
// -1 on the side where the verse is absent.
struct Row {
    Presence presence;
    std::int32_t a, b;
    bool figuresDiffer, textDiffers;
    bool operator==(const Row&) const = default;
};

std::vector<Row> rowsOf(const Comparison& comparison)
{
    std::vector<Row> rows;
    for (const nuvrek::ComparedRow& row : comparison.rows)
        rows.push_back({row.presence, row.a, row.b, row.figuresDiffer, row.textDiffers});
    return rows;
}

// Splits the text at each CRLF and drops it. Together with joined, which puts a CRLF after every
// line, it lets a test edit a generated text line by line and rebuild it.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::size_t columnNamed(const nuvrek::StudyTable& table, std::string_view name)
{
    const auto columns = table.columns();
    const auto found = std::find(columns.begin(), columns.end(), name);
    // A missing name fails the test but still returns an index: the count of columns.
    EXPECT_NE(found, columns.end()) << name;
    return static_cast<std::size_t>(found - columns.begin());
}

std::int64_t number(const nuvrek::StudyTable& table, std::size_t row, std::string_view column)
{
    const Cell cell = table.cell(row, columnNamed(table, column));
    // A cell that is not a number, such as the empty cell of a verse missing on one side, fails
    // here; its number field is returned anyway.
    EXPECT_EQ(cell.kind, Cell::Kind::number) << column;
    return cell.number;
}

// Names for the figuresDiffer and textDiffers values of the expected rows.
constexpr bool differs = true;
constexpr bool same = false;

}  // namespace

TEST(Comparison, ATextAgainstItselfHasNoRowThatDiffers)
{
    const std::string text = versetexts::generatedVerseText();
    const nuvrek::VerseTable a = tableOf(text), b = tableOf(text);
    const Comparison comparison = nuvrek::compareVerses(a, b);
    EXPECT_EQ(comparison.pairing, nuvrek::Pairing::byReference);
    // The generated text's default holds 6236 referenced verses, and each pairs with its copy. So
    // the differing listing is empty, and the full listing has one row per pair.
    EXPECT_EQ(comparison.pairs, 6236);
    EXPECT_EQ(comparison.differInFigures + comparison.differInTextAlone + comparison.onlyInA + comparison.onlyInB, 0);
    EXPECT_EQ(nuvrek::VerseComparisonListing(comparison, a, b, nuvrek::ComparedRows::differing).rowCount(), 0u);
    EXPECT_EQ(nuvrek::VerseComparisonListing(comparison, a, b, nuvrek::ComparedRows::all).rowCount(), 6236u);
}

TEST(Comparison, OneVerseChangedIsExactlyThatRowWithItsDifferences)
{
    // Paired by reference, and by line when the texts have no references.
    for (const bool references : {true, false}) {
        SCOPED_TRACE(references ? "by reference" : "by line");
        std::vector<std::string> lines =
            linesOf(versetexts::generatedVerseText({.verses = 500, .chapters = 12, .references = references}));
        const nuvrek::VerseTable a = tableOf(joined(lines));
        // One more word, beh and alef (2 + 1), and a fatha, which is a
        // letter of the cleaning but no counted one.
        lines[321] += " " + beh + fatha + alef;
        const nuvrek::VerseTable b = tableOf(joined(lines));

        const Comparison comparison = nuvrek::compareVerses(a, b);
        EXPECT_EQ(comparison.pairing, references ? nuvrek::Pairing::byReference : nuvrek::Pairing::byLine);
        EXPECT_EQ(comparison.differInFigures, 1);
        // Only the changed verse is listed, so it is listing row 0.
        const nuvrek::VerseComparisonListing listing(comparison, a, b, nuvrek::ComparedRows::differing);
        ASSERT_EQ(listing.rowCount(), 1u);
        const nuvrek::VerseRow& before = a.rows[321];
        // Row 321 counts from 0. So the first column shows the verse's reference when pairing by
        // reference, and line number 322 when pairing by line.
        EXPECT_EQ(listing.cell(0, 0),
                  references ? Cell::of(std::string_view(before.reference)) : Cell::of(std::int64_t{322}));
        EXPECT_EQ(listing.cell(0, columnNamed(listing, "found")), Cell::of(std::string_view("both")));
        EXPECT_EQ(number(listing, 0, "words_a"), before.words);
        EXPECT_EQ(number(listing, 0, "words_b"), before.words + 1);
        EXPECT_EQ(number(listing, 0, "words_diff"), 1);
        EXPECT_EQ(number(listing, 0, "letters_diff"), 3);
        EXPECT_EQ(number(listing, 0, "counted_diff"), 2);
        EXPECT_EQ(number(listing, 0, "value_a"), before.figures.value);
        EXPECT_EQ(number(listing, 0, "value_diff"), 3);
        EXPECT_EQ(listing.cell(0, columnNamed(listing, "text_a")), Cell::of(before.text()));
        EXPECT_EQ(listing.cell(0, columnNamed(listing, "text_b")), Cell::of(b.rows[321].text()));
        // Line columns are checked only when pairing by reference; paired by line, the first
        // column is already the line number.
        if (references) {
            EXPECT_EQ(listing.cell(0, columnNamed(listing, "line_a")), Cell::of(std::int64_t{322}));
            EXPECT_EQ(listing.cell(0, columnNamed(listing, "line_b")), Cell::of(std::int64_t{322}));
        }
    }
}

TEST(Comparison, VersesAddedRemovedAndReorderedArePairedByTheirReferences)
{
    const nuvrek::VerseTable a = tableOf("1:1 a\r\n1:2 bb\r\n1:3 ccc\r\n1:4 dddd\r\n1:5 e\r\n");
    // 1:0 and 1:6 added, 1:4 removed, 1:2 and 1:3 swapped.
    const nuvrek::VerseTable b = tableOf("1:0 z\r\n1:1 a\r\n1:3 ccc\r\n1:2 bb\r\n1:5 e\r\n1:6 ff\r\n");
    const Comparison comparison = nuvrek::compareVerses(a, b);
    // Rows follow A's order. Each verse found only in B is placed after the B verse before it, and
    // 1:0, which has none, comes first. The swapped 1:2 and 1:3 pair across positions and count as
    // the same.
    EXPECT_EQ(rowsOf(comparison), (std::vector<Row>{
                                      {Presence::onlyInB, -1, 0, differs, same},
                                      {Presence::both, 0, 1, same, same},
                                      {Presence::both, 1, 3, same, same},
                                      {Presence::both, 2, 2, same, same},
                                      {Presence::onlyInA, 3, -1, differs, same},
                                      {Presence::both, 4, 4, same, same},
                                      {Presence::onlyInB, -1, 5, differs, same},
                                  }));
    EXPECT_EQ(comparison.pairs, 4);
    EXPECT_EQ(comparison.onlyInA, 1);
    EXPECT_EQ(comparison.onlyInB, 2);

    // A verse of one text alone: the other text's cells empty, the
    // difference counted from 0.
    const nuvrek::VerseComparisonListing listing(comparison, a, b, nuvrek::ComparedRows::differing);
    ASSERT_EQ(listing.rowCount(), 3u);
    // The differing listing holds 1:0, 1:4 and 1:6 in that order, so row 1 is the verse found only
    // in A. Its line_a of 4 counts lines from 1, and its letters_diff is 0 less dddd's four
    // letters.
    EXPECT_EQ(listing.cell(1, 0), Cell::of(std::string_view("1:4")));
    EXPECT_EQ(listing.cell(1, columnNamed(listing, "found")), Cell::of(std::string_view("only in A")));
    EXPECT_EQ(listing.cell(1, columnNamed(listing, "line_a")), Cell::of(std::int64_t{4}));
    EXPECT_EQ(listing.cell(1, columnNamed(listing, "line_b")), Cell::empty());
    EXPECT_EQ(listing.cell(1, columnNamed(listing, "letters_b")), Cell::empty());
    EXPECT_EQ(number(listing, 1, "letters_diff"), -4);
    EXPECT_EQ(listing.cell(1, columnNamed(listing, "text_b")), Cell::empty());
    EXPECT_EQ(listing.cell(2, columnNamed(listing, "found")), Cell::of(std::string_view("only in B")));
    EXPECT_EQ(listing.cell(2, columnNamed(listing, "text_a")), Cell::empty());
    // ff, the last verse found only in B, is one word against none.
    EXPECT_EQ(number(listing, 2, "words_diff"), 1);
}

TEST(Comparison, ReferencesWrittenTwiceAndLinesWithoutOnePairInTheirOrder)
{
    // Latin letters are letters worth nothing: x and y differ in their text alone.
    const nuvrek::VerseTable a = tableOf("1:1 a\r\nx\r\n1:1 b\r\ny\r\n");
    const nuvrek::VerseTable b = tableOf("1:1 a\r\n1:1 c\r\ny\r\n");
    const Comparison comparison = nuvrek::compareVerses(a, b);
    // The two 1:1 verses of each text pair in the order they appear, and so do the lines without a
    // reference. x pairs with y, one Latin letter each, so only their text differs, and A's own y
    // is left with no partner.
    EXPECT_EQ(rowsOf(comparison), (std::vector<Row>{
                                      {Presence::both, 0, 0, same, same},
                                      {Presence::both, 1, 2, same, differs},
                                      {Presence::both, 2, 1, same, differs},
                                      {Presence::onlyInA, 3, -1, differs, same},
                                  }));
    EXPECT_EQ(comparison.differInFigures, 0);
    EXPECT_EQ(comparison.differInTextAlone, 2);
}

TEST(Comparison, ATextWithoutReferencesIsPairedByLine)
{
    const nuvrek::VerseTable a = tableOf("1:1 a\r\n1:2 bb\r\n");
    const nuvrek::VerseTable b = tableOf("a\r\nbb\r\nccc\r\n");
    const Comparison comparison = nuvrek::compareVerses(a, b);
    // One text without references is enough for both texts to be paired by line.
    EXPECT_EQ(comparison.pairing, nuvrek::Pairing::byLine);
    EXPECT_EQ(rowsOf(comparison), (std::vector<Row>{
                                      {Presence::both, 0, 0, same, same},
                                      {Presence::both, 1, 1, same, same},
                                      {Presence::onlyInB, -1, 2, differs, same},
                                  }));
    const nuvrek::VerseComparisonListing listing(comparison, a, b, nuvrek::ComparedRows::differing);
    ASSERT_EQ(listing.rowCount(), 1u);
    EXPECT_EQ(listing.columns()[0], "line");
    EXPECT_EQ(listing.cell(0, 0), Cell::of(std::int64_t{3}));
}

TEST(Comparison, MarksRemovedChangeTheLettersAloneAndNoOtherCharacter)
{
    for (const bool references : {true, false}) {
        SCOPED_TRACE(references ? "by reference" : "by line");
        const std::string text =
            versetexts::generatedVerseText({.verses = 2000, .chapters = 30, .references = references});
        std::string plain;
        std::array<bool, 256> isMark{};
        // The letter table's entries from countedLetterCount up to its size are taken as the
        // marks; their bytes are stripped from the text to make B.
        for (int entry = nuvrek::countedLetterCount; entry < nuvrek::letterTableSize; ++entry)
            isMark[nuvrek::letterTableByte(entry)] = true;
        std::copy_if(text.begin(), text.end(), std::back_inserter(plain),
                     [&](char c) { return !isMark[static_cast<unsigned char>(c)]; });
        const nuvrek::VerseTable a = tableOf(text), b = tableOf(plain);
        const Comparison comparison = nuvrek::compareVerses(a, b);
        // Stripping marks leaves no verse of either text without a partner.
        EXPECT_EQ(comparison.onlyInA + comparison.onlyInB, 0);
        const nuvrek::VerseComparisonListing listing(comparison, a, b, nuvrek::ComparedRows::all);
        ASSERT_EQ(listing.rowCount(), 2000u);
        for (std::size_t row = 0; row < listing.rowCount(); ++row) {
            const std::string_view verse = a.rows[row].text();
            const auto marks = std::count_if(verse.begin(), verse.end(),
                                             [&](char c) { return isMark[static_cast<unsigned char>(c)]; });
            // Each verse loses exactly its marks as letters, while its counted letters and value
            // stay the same.
            ASSERT_EQ(number(listing, row, "letters_diff"), -marks) << "row " << row;
            ASSERT_EQ(number(listing, row, "counted_diff"), 0) << "row " << row;
            ASSERT_EQ(number(listing, row, "value_diff"), 0) << "row " << row;
        }
        const auto inA = nuvrek::textByteCounts(a), inB = nuvrek::textByteCounts(b);
        for (std::size_t byte = 0; byte < 256; ++byte) {
            SCOPED_TRACE(byte);
            // Across the whole texts, only mark bytes present in A change in count, and every mark
            // byte is gone from B.
            EXPECT_EQ(inA[byte] != inB[byte], isMark[byte] && inA[byte] > 0);
            if (!isMark[byte])
                EXPECT_EQ(inA[byte], inB[byte]);
            else
                EXPECT_EQ(inB[byte], 0u);
        }
    }
}

TEST(Comparison, TheDifferencesOfEveryRowAddUpToThoseOfTheWholeTexts)
{
    // Verses removed, changed and added at random: each figure's
    // differences, a missing verse counted as 0, sum to B's total less A's.
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const std::vector<std::string> lines = linesOf(versetexts::generatedVerseText(
            {.verses = 400, .chapters = 10, .seed = static_cast<std::uint32_t>(random())}));
        std::vector<std::string> edited;
        int added = 0;
        for (const std::string& line : lines) {
            // One line in eight is dropped, one in eight is lengthened by lam and alef, and one in
            // eight is followed by a new verse of chapter 99, numbered 1, 2, ..., which no A verse
            // shares. The rest are kept.
            switch (random() % 8) {
                case 0:
                    break;
                case 1:
                    edited.push_back(line + " " + lam + alef);
                    break;
                case 2:
                    edited.push_back(line);
                    edited.push_back("99:" + std::to_string(++added) + " " + meem + shadda);
                    break;
                default:
                    edited.push_back(line);
            }
        }
        const nuvrek::VerseTable a = tableOf(joined(lines)), b = tableOf(joined(edited));
        const Comparison comparison = nuvrek::compareVerses(a, b);
        EXPECT_EQ(comparison.onlyInB, added);
        // Each row of either table is in one pair or stands alone, so the pairs plus one side's
        // lone rows give that side's row count.
        EXPECT_EQ(comparison.pairs + comparison.onlyInB, static_cast<std::int64_t>(b.rows.size()));
        EXPECT_EQ(comparison.pairs + comparison.onlyInA, static_cast<std::int64_t>(a.rows.size()));
        const nuvrek::VerseComparisonListing differing(comparison, a, b, nuvrek::ComparedRows::differing);
        // The differing listing holds a row for each paired verse whose figures differ and for
        // each verse found in one text alone.
        EXPECT_EQ(static_cast<std::int64_t>(differing.rowCount()),
                  comparison.differInFigures + comparison.onlyInA + comparison.onlyInB);
        for (const std::string_view figure : {"words", "letters", "counted", "value"}) {
            const std::string diff = std::string(figure) + "_diff";
            std::int64_t sum = 0;
            for (std::size_t row = 0; row < differing.rowCount(); ++row)
                sum += number(differing, row, diff);
            std::int64_t total = 0;
            for (const nuvrek::VerseTable* table : {&a, &b}) {
                const int sign = table == &a ? -1 : 1;
                // comparedFigures is indexed 1 to 4 for words, letters, counted and value. A's
                // totals enter negated, so total is B less A, which the listed differences must
                // add up to, since rows left out of the listing differ by nothing in figures.
                for (const nuvrek::VerseRow& verse : table->rows)
                    total += sign
                             * nuvrek::comparedFigures(verse)[figure == "words"     ? 1
                                                              : figure == "letters" ? 2
                                                              : figure == "counted" ? 3
                                                                                    : 4];
            }
            EXPECT_EQ(sum, total) << figure;
        }
    }
}

TEST(Comparison, ChaptersArePairedByName)
{
    const nuvrek::VerseTable a = tableOf("1:1 a\r\n1:2 bb\r\n2:1 c\r\n3:1 d\r\n");
    const nuvrek::VerseTable b = tableOf("2:1 c\r\n1:1 a\r\n4:1 x\r\n1:2 b\r\n");
    const auto chaptersOf = [](const nuvrek::VerseTable& table) {
        return nuvrek::chapterRows(table, nuvrek::selectVerses(table, ""));
    };
    const std::vector<nuvrek::ChapterRow> inA = chaptersOf(a), inB = chaptersOf(b);
    // Chapter rows come in order of first appearance, so B's are 2, 1, 4 at indices 0 to 2, while
    // A's are 1, 2, 3.
    const Comparison comparison = nuvrek::compareChapters(inA, inB);
    EXPECT_EQ(comparison.pairing, nuvrek::Pairing::byChapter);
    // Chapter 4 of B comes after chapter 1, the B chapter before it.
    EXPECT_EQ(rowsOf(comparison), (std::vector<Row>{
                                      {Presence::both, 0, 1, differs, same},
                                      {Presence::onlyInB, -1, 2, differs, same},
                                      {Presence::both, 1, 0, same, same},
                                      {Presence::onlyInA, 2, -1, differs, same},
                                  }));
    const nuvrek::ChapterComparisonListing listing(comparison, inA, inB, nuvrek::ComparedRows::all);
    ASSERT_EQ(listing.rowCount(), 4u);
    EXPECT_EQ(listing.cell(0, 0), Cell::of(std::string_view("1")));
    EXPECT_EQ(number(listing, 0, "verses_a"), 2);
    EXPECT_EQ(number(listing, 0, "verses_diff"), 0);
    // Chapter 1 holds verses 1:1 and 1:2 in both texts, but B's 1:2 is b against A's bb, one
    // letter fewer.
    EXPECT_EQ(number(listing, 0, "letters_diff"), -1);
    EXPECT_EQ(listing.cell(1, 0), Cell::of(std::string_view("4")));
    EXPECT_EQ(listing.cell(1, columnNamed(listing, "verses_a")), Cell::empty());
    // Chapter 4, found only in B, counts its verse difference from 0.
    EXPECT_EQ(number(listing, 1, "verses_diff"), 1);
    EXPECT_EQ(listing.columns().back(), "value_diff");
    // Of the four rows, only chapter 2 is the same in both texts, which leaves three differing.
    EXPECT_EQ(nuvrek::ChapterComparisonListing(comparison, inA, inB, nuvrek::ComparedRows::differing).rowCount(), 3u);
}
