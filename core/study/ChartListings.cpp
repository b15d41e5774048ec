// The letters chart's and the spread chart's bars read as table rows.
#include "core/study/ChartListings.h"

#include <array>

#include "core/letters/LetterTable.h"

namespace nuvrek {
namespace {

// Each listing's column names; columns() hands back one of these as a span, and cell finds the
// words column as the last name of whichever span is in use.
constexpr std::array<std::string_view, 2> letterColumns = {"letter", "count"};
constexpr std::array<std::string_view, 2> chapterBarColumns = {"chapter", "words"};
constexpr std::array<std::string_view, 3> lineBarColumns = {"first_line", "last_line", "words"};

}  // namespace

std::span<const std::string_view> LetterCountListing::columns() const
{
    return letterColumns;
}

// Row is the bar's index, which is also the letter's index: column 0 turns it into the letter
// through letterTableEntry, any other column gives the count.
Cell LetterCountListing::cell(std::size_t row, std::size_t column) const
{
    if (column == 0)
        return Cell::of(letterTableEntry(static_cast<int>(row)));
    return Cell::of(static_cast<std::int64_t>(counts_[row]));
}

std::span<const std::string_view> SpreadListing::columns() const
{
    if (layout_.by == SpreadLayout::By::chapter)
        return chapterBarColumns;
    return lineBarColumns;
}

Cell SpreadListing::cell(std::size_t row, std::size_t column) const
{
    const SpreadLayout::Bar& bar = layout_.bars[row];
    // The words column is always last: column 1 when bars are chapters, column 2 when they are
    // line ranges.
    const std::size_t wordsColumn = columns().size() - 1;
    if (column == wordsColumn)
        return Cell::of(row < heights_.size() ? heights_[row] : 0);
    if (layout_.by == SpreadLayout::By::chapter)
        return Cell::of(std::string_view(bar.chapter));
    // Bars hold rows from 0; the listing counts lines from 1, so a bar with firstRow 0 shows
    // first_line 1.
    return Cell::of(static_cast<std::int64_t>(column == 0 ? bar.firstRow : bar.lastRow) + 1);
}

}  // namespace nuvrek
