// The counted letters of each verse or each group of verses, one count a letter: the letter table's rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/study/Convention.h"
#include "core/study/TextFigures.h"
#include "core/study/VerseGroups.h"
#include "core/study/VerseTable.h"

namespace nuvrek {

// The counted letters (entries 0 to 36) that a convention counts some byte
// as, in table order: a letter merged into another has no column of its own.
std::vector<int> letterColumns(const Convention& convention);

// The rows of a letter table: for each, the count of every column's letter
// as tallyLetters counts it (the Letters report's count under the default
// convention, a letter a shadda doubles twice under a doubling one), and the
// row's figures. Holds letters.size() counts of 8 bytes a row, but for rows
// counted on request (lettersOnRequest), which hold none.
struct LetterRows {
    // The columns' counted letters, letterColumns of the convention.
    std::vector<int> letters;
    // Per row: the verse table's row, or the group's index in its RowGroups.
    std::vector<std::int32_t> sources;
    // Row after row, letters.size() counts each; empty when counted on request.
    std::vector<std::int64_t> counts;
    // Per row: letters, counted and value, summed over a group's verses.
    std::vector<TextFigures> figures;
    // The table and the convention that rows counted on request are counted
    // from; no table for rows that hold their counts.
    const VerseTable* countedFrom = nullptr;
    Convention convention;

    std::size_t size() const { return sources.size(); }
    std::int64_t count(std::size_t row, std::size_t column) const { return countsOf(row)[column]; }
    // A row's counts. Those of rows counted on request are counted from the
    // verse when another row was asked for last, and are good until the next
    // call: such rows are read by one thread, row after row, as a table is
    // written.
    std::span<const std::int64_t> countsOf(std::size_t row) const;

private:
    mutable std::size_t countedRow_ = static_cast<std::size_t>(-1);
    mutable std::vector<std::int64_t> countedRowCounts_;
};

// One row per verse of `rows` (table rows), in their order. `convention`
// must be the one the table was built under, so that the counts add up to
// its figures.
LetterRows lettersByVerse(const VerseTable& table, std::span<const std::int32_t> rows, const Convention& convention);

// The rows of lettersByVerse, each row's counts made when it is read: the
// rows hold their sources and figures, 28 bytes a row, where a letter table
// of many short verses held hundreds of bytes of counts for each. `table`
// must outlive the rows.
LetterRows lettersOnRequest(const VerseTable& table, std::span<const std::int32_t> rows, const Convention& convention);

// One row per group of the verses of `rows`, in order of first appearance
// among them, as groupRows orders them.
LetterRows lettersByGroup(const VerseTable& table, std::span<const std::int32_t> rows, const RowGroups& groups,
                          const Convention& convention);

// The verses of `rows` in group `group` whose text holds counted letter
// `letter` as the convention counts it, in their order: what a cell of a
// letters-by-group table is made of.
std::vector<std::int32_t> versesHoldingLetter(const VerseTable& table, std::span<const std::int32_t> rows,
                                              const RowGroups& groups, std::int32_t group, int letter,
                                              const Convention& convention);

}  // namespace nuvrek
