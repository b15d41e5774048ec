// The letter table as the writers and the window read it: a row per verse or group, a column per counted letter.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/study/LetterRows.h"
#include "core/study/Listings.h"
#include "core/study/StudyTable.h"
#include "core/study/VerseGroups.h"
#include "core/study/VerseTable.h"

namespace nuvrek {

// Some rows of a letter table, in the order given: columns line and
// reference for verse rows, or the groups' heading (chapter, unit) for group
// rows; then one column per counted letter, named by the letter itself (its
// Windows-1256 byte), then letters and counted. The totals row sums every
// numeric column: each letter's sum over the rows listed.
class LetterListing final : public StudyTable {
public:
    // `rows` are indices into `letters`; `groups` is the division the rows
    // were built by, or nullptr for verse rows. Holds references to
    // `table`, `groups` and `letters`, which must outlive it.
    LetterListing(const VerseTable& table, const RowGroups* groups, const LetterRows& letters,
                  std::vector<std::int32_t> rows, Totals totals);

    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override;
    Cell cell(std::size_t row, std::size_t column) const override;

    // The column of the first letter, and the row of `letters` a listed row
    // shows (none for the totals row): what the window's cells map to.
    std::size_t firstLetterColumn() const { return groups_ ? 1 : 2; }
    std::int32_t letterRowOf(std::size_t row) const { return row < rows_.size() ? rows_[row] : -1; }

private:
    const VerseTable& table_;
    const RowGroups* groups_;
    const LetterRows& letters_;
    std::vector<std::int32_t> rows_;
    bool totals_;
    std::vector<std::string_view> columns_;
    // Each letter's sum, then letters and counted.
    std::vector<std::int64_t> sums_;
};

}  // namespace nuvrek
