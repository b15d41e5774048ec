// The cells of the letter table, and its totals row.
#include "core/study/LetterListing.h"

#include "core/letters/LetterTable.h"

namespace nuvrek {

LetterListing::LetterListing(const VerseTable& table, const RowGroups* groups, const LetterRows& letters,
                             std::vector<std::int32_t> rows, Totals totals)
    : table_(table), groups_(groups), letters_(letters), rows_(std::move(rows)), totals_(totals == Totals::with)
{
    // Group rows have one leading column, the heading, and verse rows have two, line and
    // reference; firstLetterColumn must agree with this count.
    if (groups_) {
        columns_.push_back(groups_->heading);
    } else {
        columns_.push_back("line");
        columns_.push_back("reference");
    }
    for (const int letter : letters_.letters)
        columns_.push_back(letterTableEntry(letter));
    columns_.push_back("letters");
    columns_.push_back("counted");

    const std::size_t width = letters_.letters.size();
    // sums_ holds one slot per letter and then letters and counted, summed over the listed rows
    // only. It is filled even when no totals row is shown.
    sums_.assign(width + 2, 0);
    for (const std::int32_t i : rows_) {
        const auto at = static_cast<std::size_t>(i);
        // Each row is read once, in order, which suits rows counted on request, since they recount
        // only when the row changes.
        const std::span<const std::int64_t> counts = letters_.countsOf(at);
        for (std::size_t k = 0; k < width; ++k)
            sums_[k] += counts[k];
        sums_[width] += letters_.figures[at].letters;
        sums_[width + 1] += letters_.figures[at].counted;
    }
}

std::span<const std::string_view> LetterListing::columns() const
{
    return columns_;
}

std::size_t LetterListing::rowCount() const
{
    return rows_.size() + (totals_ ? 1 : 0);
}

Cell LetterListing::cell(std::size_t row, std::size_t column) const
{
    const std::size_t first = firstLetterColumn();
    // The row just past the listed rows is the totals row, which rowCount offers only when totals_
    // is set. It puts "total" in column 0, leaves the other leading columns empty, and reads
    // sums_[column - first] for the rest.
    if (row == rows_.size()) {
        if (column == 0)
            return Cell::of(std::string_view("total"));
        return column < first ? Cell::empty() : Cell::of(sums_[column - first]);
    }
    const auto at = static_cast<std::size_t>(rows_[row]);
    // The source is a verse table row for verse rows and a group index for group rows.
    const auto source = static_cast<std::size_t>(letters_.sources[at]);
    if (column < first) {
        if (groups_)
            return Cell::of(std::string_view(groups_->names[source]));
        if (column == 0)
            return Cell::of(static_cast<std::int64_t>(source) + 1);
        const Text& reference = table_.rows[source].reference;
        return reference.empty() ? Cell::empty() : Cell::of(std::string_view(reference));
    }
    const std::size_t k = column - first;
    const std::size_t width = letters_.letters.size();
    if (k < width)
        return Cell::of(letters_.count(at, k));
    const TextFigures& figures = letters_.figures[at];
    // Past the letter columns, k == width is letters and k == width + 1 is counted.
    return Cell::of(k == width ? figures.letters : figures.counted);
}

}  // namespace nuvrek
