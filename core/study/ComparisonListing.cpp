// The cells of a comparison's listings: the figures of each side and their differences.
#include "core/study/ComparisonListing.h"

#include <optional>

#include "core/text/Thousands.h"

namespace nuvrek {
namespace {

// "1 verse", "6,236 verses".
std::string counted(std::int64_t number, std::string_view one, std::string_view many)
{
    // Only exactly 1 takes the singular, so 0 reads "0 verses".
    return withThousands(static_cast<std::uint64_t>(number)) + " " + std::string(number == 1 ? one : many);
}

// The by-line listing has 16 columns: line, found, three for each of the four figures, and the two
// texts.
constexpr std::array<std::string_view, 16> byLineColumns = {
    "line",      "found",     "words_a",      "words_b", "words_diff", "letters_a",  "letters_b", "letters_diff",
    "counted_a", "counted_b", "counted_diff", "value_a", "value_b",    "value_diff", "text_a",    "text_b"};
// The by-reference listing puts reference, line_a and line_b before found, which moves found to
// column 3 and makes 18 columns.
constexpr std::array<std::string_view, 18> byReferenceColumns = {
    "reference",    "line_a",    "line_b",    "found",        "words_a",   "words_b",
    "words_diff",   "letters_a", "letters_b", "letters_diff", "counted_a", "counted_b",
    "counted_diff", "value_a",   "value_b",   "value_diff",   "text_a",    "text_b"};
// Chapters have no text columns, but they add verses as a fifth figure: 2 + 5 × 3 = 17 columns.
constexpr std::array<std::string_view, 17> chapterColumns = {
    "chapter",   "found",        "verses_a",  "verses_b",  "verses_diff",  "words_a",
    "words_b",   "words_diff",   "letters_a", "letters_b", "letters_diff", "counted_a",
    "counted_b", "counted_diff", "value_a",   "value_b",   "value_diff"};

// Indices into comparison.rows, in its order. Under differing, a row stays when figuresDiffer is
// set; laidOut sets it for every one-sided row, so a pair that differs only in its text is the
// only kind left out.
std::vector<std::size_t> shownRows(const Comparison& comparison, ComparedRows shown)
{
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < comparison.rows.size(); ++i)
        if (shown == ComparedRows::all || comparison.rows[i].figuresDiffer)
            rows.push_back(i);
    return rows;
}

// Cell `k` of the figure columns: figure k / 3, of A, of B or B - A by k % 3.
// A side that does not hold the row has empty cells and counts as 0.
Cell figureCell(const std::optional<ComparedFigures>& a, const std::optional<ComparedFigures>& b,
                std::size_t firstFigure, std::size_t k)
{
    // Verse listings pass firstFigure 1 to skip the verses figure. For example, k = 4 gives figure
    // 1 + 4 / 3 = 2 (letters) and k % 3 = 1, so it shows B's letters.
    const std::size_t figure = firstFigure + k / 3;
    switch (k % 3) {
        case 0:
            return a ? Cell::of((*a)[figure]) : Cell::empty();
        case 1:
            return b ? Cell::of((*b)[figure]) : Cell::empty();
        default:
            // A verse only in A with 12 words shows -12 here.
            return Cell::of((b ? (*b)[figure] : 0) - (a ? (*a)[figure] : 0));
    }
}

template <typename Rows>
std::optional<ComparedFigures> figuresOf(const Rows& rows, std::int32_t row)
{
    // A negative index marks the text that does not hold the row; nullopt then gives that side
    // empty cells.
    if (row < 0)
        return std::nullopt;
    return comparedFigures(rows[static_cast<std::size_t>(row)]);
}

Cell lineCell(std::int32_t row)
{
    return row < 0 ? Cell::empty() : Cell::of(static_cast<std::int64_t>(row) + 1);
}

}  // namespace

std::string_view presenceName(Presence presence)
{
    switch (presence) {
        case Presence::onlyInA:
            return "only in A";
        case Presence::onlyInB:
            return "only in B";
        case Presence::both:
            break;
    }
    return "both";
}

VerseComparisonListing::VerseComparisonListing(const Comparison& comparison, const VerseTable& a, const VerseTable& b,
                                               ComparedRows shown)
    : comparison_(comparison), a_(a), b_(b), rows_(shownRows(comparison, shown))
{
}

std::span<const std::string_view> VerseComparisonListing::columns() const
{
    if (comparison_.pairing == Pairing::byReference)
        return byReferenceColumns;
    return byLineColumns;
}

std::size_t VerseComparisonListing::rowCount() const
{
    return rows_.size();
}

Cell VerseComparisonListing::cell(std::size_t row, std::size_t column) const
{
    const ComparedRow& compared = comparedRow(row);
    // The tables make their rows on request; the views in them point into the tables.
    const std::optional<VerseRow> rowA =
        compared.a < 0 ? std::nullopt : std::optional<VerseRow>(a_.rows[static_cast<std::size_t>(compared.a)]);
    const std::optional<VerseRow> rowB =
        compared.b < 0 ? std::nullopt : std::optional<VerseRow>(b_.rows[static_cast<std::size_t>(compared.b)]);
    // A null pointer stands for the side that does not hold the row.
    const VerseRow* inA = rowA ? &*rowA : nullptr;
    const VerseRow* inB = rowB ? &*rowB : nullptr;
    const std::size_t columnCount = columns().size();
    // In both layouts the last two columns are text_a and text_b.
    if (column >= columnCount - 2) {
        const VerseRow* verse = column == columnCount - 2 ? inA : inB;
        return verse ? Cell::of(verse->text()) : Cell::empty();
    }
    // The columns before the figures: line or reference, line_a, line_b; found.
    const std::size_t found = comparison_.pairing == Pairing::byReference ? 3 : 1;
    if (column == found)
        return Cell::of(presenceName(compared.presence));
    // The figure columns start right after found. By line, column 2 gives k = 0, which is words_a.
    if (column > found)
        return figureCell(figuresOf(a_.rows, compared.a), figuresOf(b_.rows, compared.b), 1, column - found - 1);
    // By line, a pair has the same index on both sides, so one line column is enough; a row only
    // in B shows B's line.
    if (found == 1)
        return lineCell(compared.a >= 0 ? compared.a : compared.b);
    if (column == 1)
        return lineCell(compared.a);
    if (column == 2)
        return lineCell(compared.b);
    // Each row is held by at least one side. Under byReference both verses of a pair have the same
    // reference, so whichever side is read gives the same key.
    const std::string_view reference = (inA ? inA : inB)->reference;
    return reference.empty() ? Cell::empty() : Cell::of(std::string_view(reference));
}

ChapterComparisonListing::ChapterComparisonListing(const Comparison& comparison, const std::vector<ChapterRow>& a,
                                                   const std::vector<ChapterRow>& b, ComparedRows shown)
    : comparison_(comparison), a_(a), b_(b), rows_(shownRows(comparison, shown))
{
}

std::span<const std::string_view> ChapterComparisonListing::columns() const
{
    return chapterColumns;
}

std::size_t ChapterComparisonListing::rowCount() const
{
    return rows_.size();
}

Cell ChapterComparisonListing::cell(std::size_t row, std::size_t column) const
{
    const ComparedRow& compared = comparedRow(row);
    if (column == 0) {
        const ChapterRow& chapter =
            compared.a >= 0 ? a_[static_cast<std::size_t>(compared.a)] : b_[static_cast<std::size_t>(compared.b)];
        return Cell::of(std::string_view(chapter.chapter));
    }
    if (column == 1)
        return Cell::of(presenceName(compared.presence));
    // Chapter figures start at index 0 so that verses is included; the figure columns begin at
    // column 2.
    return figureCell(figuresOf(a_, compared.a), figuresOf(b_, compared.b), 0, column - 2);
}

std::string comparisonLine(const Comparison& comparison)
{
    const bool chapters = comparison.pairing == Pairing::byChapter;
    std::string line =
        counted(comparison.pairs, chapters ? "chapter pair" : "verse pair", chapters ? "chapter pairs" : "verse pairs");
    // Chapters are always paired by name and never compared by text, so their line leaves out both
    // the pairing mode and the text-alone count.
    if (!chapters)
        line += comparison.pairing == Pairing::byReference ? " by reference" : " by line";
    line += ": " + withThousands(static_cast<std::uint64_t>(comparison.differInFigures))
            + (comparison.differInFigures == 1 ? " differs" : " differ") + " in a figure";
    if (!chapters)
        line +=
            ", " + withThousands(static_cast<std::uint64_t>(comparison.differInTextAlone)) + " more in the text alone";
    // The only-in-B count is a bare number and borrows the noun of the only-in-A count before it.
    return line + "; " + counted(comparison.onlyInA, chapters ? "chapter" : "verse", chapters ? "chapters" : "verses")
           + " only in A, " + withThousands(static_cast<std::uint64_t>(comparison.onlyInB)) + " only in B";
}

}  // namespace nuvrek
