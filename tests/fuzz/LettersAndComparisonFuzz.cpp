// Fuzzing the letter table, the units of a units file and the comparison of two texts: their sums and pairings hold for any input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/letters/LetterStats.h"
#include "core/study/ComparisonListing.h"
#include "core/study/LetterListing.h"
#include "core/study/LetterRows.h"
#include "core/study/VerseGroups.h"
#include "core/text/TextLines.h"
#include "core/text/VerseFile.h"
#include "tables/TsvWriter.h"
#include "tables/UnitsFile.h"

using namespace nuvrek;

namespace {

// Gives the indices 0 to count - 1 in order (count 3 gives {0, 1, 2}), used below to select every
// row of a table or of a letter breakdown.
std::vector<std::int32_t> everyRow(std::size_t count)
{
    std::vector<std::int32_t> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// Every row's counts add up to its counted letters, and each column over
// the rows to the Letters report's count of the verses' texts.
void checkLetterRows(const VerseTable& table, const LetterRows& letters)
{
    // The tally over every row's text gives the whole table's letter counts that each column's sum
    // over the rows must match.
    LetterTally tally;
    for (const VerseRow& row : table.rows)
        tally.add(row.text());
    const LetterCounts whole = tally.counts();
    // Sums are indexed by the letter each column counts, not by the column's place, so a column
    // for letter code 7 adds into sums[7]; letters with no column stay zero and must be zero in
    // the whole tally too.
    LetterCounts sums{};
    for (std::size_t r = 0; r < letters.size(); ++r) {
        std::int64_t counted = 0;
        for (std::size_t k = 0; k < letters.letters.size(); ++k) {
            counted += letters.count(r, k);
            sums[static_cast<std::size_t>(letters.letters[k])] += static_cast<std::int32_t>(letters.count(r, k));
        }
        // A row's counted figure must equal the sum of its own columns, so no letter in the row
        // goes uncounted.
        FUZZ_CHECK(counted == letters.figures[r].counted);
    }
    FUZZ_CHECK(sums == whole);
}

// Each row of either table is in exactly one row of the comparison, and
// each figure's differences add up to B's total less A's.
void checkComparison(const Comparison& comparison, const VerseTable& a, const VerseTable& b)
{
    // One counter per row of each table; each must end at exactly 1, so a row missing from the
    // comparison or paired twice fails.
    std::vector<int> seenA(a.rows.size()), seenB(b.rows.size());
    for (const ComparedRow& row : comparison.rows) {
        // A negative index marks the side a row is absent from: an onlyInB row has no A row and an
        // onlyInA row has no B row.
        FUZZ_CHECK((row.a >= 0) == (row.presence != Presence::onlyInB));
        FUZZ_CHECK((row.b >= 0) == (row.presence != Presence::onlyInA));
        if (row.a >= 0)
            ++seenA[static_cast<std::size_t>(row.a)];
        if (row.b >= 0)
            ++seenB[static_cast<std::size_t>(row.b)];
    }
    FUZZ_CHECK(std::all_of(seenA.begin(), seenA.end(), [](int n) { return n == 1; }));
    FUZZ_CHECK(std::all_of(seenB.begin(), seenB.end(), [](int n) { return n == 1; }));
    // Each A row is either paired or only in A, so pairs plus onlyInA must equal A's row count,
    // and likewise for B.
    FUZZ_CHECK(comparison.pairs + comparison.onlyInA == static_cast<std::int64_t>(a.rows.size()));
    FUZZ_CHECK(comparison.pairs + comparison.onlyInB == static_cast<std::int64_t>(b.rows.size()));

    const VerseComparisonListing listing(comparison, a, b, ComparedRows::all);
    // Difference columns start at 6 when rows are paired by reference and at 4 otherwise, then
    // come every 3 columns: by reference, figure 2 is column 12.
    const std::size_t firstDiff = comparison.pairing == Pairing::byReference ? 6 : 4;
    for (std::size_t figure = 0; figure < 4; ++figure) {
        std::int64_t differences = 0;
        for (std::size_t row = 0; row < listing.rowCount(); ++row)
            differences += listing.cell(row, firstDiff + 3 * figure).number;
        std::int64_t total = 0;
        // Figures are read from index 1 to 4 of comparedFigures, matching the four difference
        // columns.
        for (const VerseRow& verse : b.rows)
            total += comparedFigures(verse)[figure + 1];
        for (const VerseRow& verse : a.rows)
            total -= comparedFigures(verse)[figure + 1];
        FUZZ_CHECK(differences == total);
    }
}

// A division into units covers every row, in order, each unit starting at
// its first reference.
void checkUnits(const VerseTable& table, std::string_view unitsText)
{
    std::vector<UnitStart> units;
    // A units file that does not parse ends the check; only parsed divisions are checked.
    try {
        units = tables::parseUnitsFile(unitsText, "units.csv");
    } catch (const tables::UnitsFileError&) {
        return;
    }
    const UnitDivision division = unitGroups(table, units);
    // On a fault no groups are checked, only that the fault names one of the parsed units and
    // yields a message.
    if (division.fault) {
        FUZZ_CHECK(division.fault->unit < units.size());
        FUZZ_CHECK(!tables::unitFaultMessage(*division.fault, units, "units.csv").empty());
        return;
    }
    const RowGroups& groups = division.groups;
    FUZZ_CHECK(groups.groupOf.size() == table.rows.size());
    FUZZ_CHECK(std::is_sorted(groups.groupOf.begin(), groups.groupOf.end()));
    // Either one group per unit, or one more, when the table has a group before the first unit.
    const bool before = groups.names.size() == units.size() + 1;
    FUZZ_CHECK(before || groups.names.size() == units.size());
    const std::vector<ChapterRow> rows = groupRows(table, selectVerses(table, {}), groups);
    FUZZ_CHECK(rows.size() == groups.names.size());
    // The grouped rows' verse counts must add up to the table's row count, so no row is lost or
    // counted twice.
    std::int64_t verses = 0;
    for (const ChapterRow& row : rows)
        verses += row.verses;
    FUZZ_CHECK(verses == static_cast<std::int64_t>(table.rows.size()));
}

}  // namespace

// The input is verse file A, a NUL byte, verse file B, a NUL byte and a
// units file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The input splits at the first two NUL bytes; when one is missing, the parts after it are
    // empty.
    const std::size_t first = input.find('\0');
    const std::string_view fileA = input.substr(0, first);
    const std::string_view rest = first == std::string_view::npos ? std::string_view() : input.substr(first + 1);
    const std::size_t second = rest.find('\0');
    const std::string_view fileB = rest.substr(0, second);
    const std::string_view unitsText = second == std::string_view::npos ? std::string_view() : rest.substr(second + 1);

    const TextLines linesA(verseTextFromBytes(fileA)), linesB(verseTextFromBytes(fileB));
    const VerseTable a = buildVerseTable(linesA), b = buildVerseTable(linesB);

    // Letters are counted per verse and per chapter over every row of A under the default
    // convention, and both breakdowns must sum to the whole.
    const std::vector<std::int32_t> rows = everyRow(a.rows.size());
    const RowGroups chapters = chapterGroups(a);
    const LetterRows byVerse = lettersByVerse(a, rows, defaultConvention());
    const LetterRows byChapter = lettersByGroup(a, rows, chapters, defaultConvention());
    checkLetterRows(a, byVerse);
    checkLetterRows(a, byChapter);
    const LetterListing listing(a, &chapters, byChapter, everyRow(byChapter.size()), Totals::with);
    const std::string tsv = tables::writeTsv(listing, tables::TsvText::windows1256);
    // The written TSV has one line break per listing row plus one more.
    FUZZ_CHECK(static_cast<std::size_t>(std::count(tsv.begin(), tsv.end(), '\n')) == listing.rowCount() + 1);

    checkComparison(compareVerses(a, b), a, b);
    // A compared with itself has no difference in figures or text and no row on one side only.
    const Comparison itself = compareVerses(a, a);
    FUZZ_CHECK(itself.differInFigures + itself.differInTextAlone + itself.onlyInA + itself.onlyInB == 0);
    const auto chaptersOf = [](const VerseTable& table) { return chapterRows(table, selectVerses(table, {})); };
    const std::vector<ChapterRow> chaptersA = chaptersOf(a), chaptersB = chaptersOf(b);
    // Chapters are paired as whole rows: each chapter of either side is paired or left on its own
    // side.
    const Comparison byName = compareChapters(chaptersA, chaptersB);
    FUZZ_CHECK(byName.pairs + byName.onlyInA == static_cast<std::int64_t>(chaptersA.size()));
    FUZZ_CHECK(byName.pairs + byName.onlyInB == static_cast<std::int64_t>(chaptersB.size()));

    // Units are checked against table A only.
    checkUnits(a, unitsText);
    return 0;
}
