// Tallying the counted letters of each verse, or of each group of verses, into the letter table's rows.
#include "core/study/LetterRows.h"

#include <algorithm>
#include <array>

#include "core/letters/LetterStats.h"

namespace nuvrek {
namespace {

LetterRows emptyRows(const Convention& convention, std::size_t expectedRows)
{
    LetterRows rows;
    rows.letters = letterColumns(convention);
    rows.sources.reserve(expectedRows);
    rows.figures.reserve(expectedRows);
    // Each row holds letters.size() counts, so the counts are reserved as rows times columns.
    rows.counts.reserve(expectedRows * rows.letters.size());
    return rows;
}

// Adds the counted letters of `text` to a row's counts, one a column.
void addLetters(std::string_view text, const Convention& convention, const std::vector<int>& letters,
                std::span<std::int64_t> row)
{
    LetterCounts counts{};
    LetterCounts doubled{};
    tallyLetters(text, convention, counts, doubled);
    // Columns hold only the letters the convention counts, so each column reads its own letter's
    // tally. For example, with letters {0, 2, 5}, column 1 gets the count of letter 2.
    for (std::size_t column = 0; column < letters.size(); ++column)
        row[column] += counts[static_cast<std::size_t>(letters[column])];
}

// This is the last letters.size() entries of counts, the row just added; it must be called only
// after counts has grown by one row.
std::span<std::int64_t> lastRow(LetterRows& rows)
{
    return std::span<std::int64_t>(rows.counts).last(rows.letters.size());
}

}  // namespace

std::vector<int> letterColumns(const Convention& convention)
{
    std::array<bool, countedLetterCount> counted{};
    // All 256 byte values are scanned; a letter gets a column when any byte counts as it, and a
    // negative countedAs means the byte is not counted. Letters come out in ascending order.
    for (int b = 0; b < 256; ++b)
        if (const int as = convention.countedAs(static_cast<unsigned char>(b)); as >= 0)
            counted[static_cast<std::size_t>(as)] = true;
    std::vector<int> letters;
    for (int letter = 0; letter < countedLetterCount; ++letter)
        if (counted[static_cast<std::size_t>(letter)])
            letters.push_back(letter);
    return letters;
}

LetterRows lettersByVerse(const VerseTable& table, std::span<const std::int32_t> rows, const Convention& convention)
{
    LetterRows letters = emptyRows(convention, rows.size());
    for (const std::int32_t i : rows) {
        const VerseRow& verse = table.rows[static_cast<std::size_t>(i)];
        letters.sources.push_back(i);
        letters.figures.push_back(verse.figures);
        // resize appends a row of zeros, which addLetters then adds into through lastRow.
        letters.counts.resize(letters.counts.size() + letters.letters.size());
        addLetters(verse.text(), convention, letters.letters, lastRow(letters));
    }
    return letters;
}

LetterRows lettersOnRequest(const VerseTable& table, std::span<const std::int32_t> rows, const Convention& convention)
{
    LetterRows letters;
    letters.letters = letterColumns(convention);
    letters.sources.assign(rows.begin(), rows.end());
    letters.figures.reserve(rows.size());
    for (const std::int32_t i : rows)
        letters.figures.push_back(table.rows[static_cast<std::size_t>(i)].figures);
    // Leaving counts empty and setting countedFrom is what sends countsOf down the recount path.
    letters.countedFrom = &table;
    letters.convention = convention;
    return letters;
}

std::span<const std::int64_t> LetterRows::countsOf(std::size_t row) const
{
    // Rows that hold their counts are a slice of counts. For example, with 28 columns, row 2 is
    // entries 56 to 83.
    if (countedFrom == nullptr)
        return std::span<const std::int64_t>(counts).subspan(row * letters.size(), letters.size());
    // Only one row is held: asking again for the same row reuses it. Asking for another row
    // recounts, which overwrites the span returned earlier.
    if (row != countedRow_) {
        countedRowCounts_.assign(letters.size(), 0);
        const VerseRow verse = countedFrom->rows[static_cast<std::size_t>(sources[row])];
        addLetters(verse.text(), convention, letters, countedRowCounts_);
        countedRow_ = row;
    }
    return countedRowCounts_;
}

LetterRows lettersByGroup(const VerseTable& table, std::span<const std::int32_t> rows, const RowGroups& groups,
                          const Convention& convention)
{
    LetterRows letters = emptyRows(convention, 0);
    const std::size_t width = letters.letters.size();
    // The row of each group once one of its verses is seen; -1 before.
    std::vector<std::int32_t> rowOf(groups.names.size(), -1);
    for (const std::int32_t i : rows) {
        const VerseRow& verse = table.rows[static_cast<std::size_t>(i)];
        const std::int32_t group = groups.groupOf[static_cast<std::size_t>(i)];
        std::int32_t& row = rowOf[static_cast<std::size_t>(group)];
        if (row < 0) {
            // The new row's index is the number of rows so far, which is the size before the push.
            row = static_cast<std::int32_t>(letters.size());
            letters.sources.push_back(group);
            letters.figures.emplace_back();
            letters.counts.resize(letters.counts.size() + width);
        }
        const auto at = static_cast<std::size_t>(row);
        TextFigures& sums = letters.figures[at];
        // A group row's figures are the sums of its verses' figures.
        sums.letters += verse.figures.letters;
        sums.counted += verse.figures.counted;
        sums.value += verse.figures.value;
        // The verse's letters are added into its group's slice of counts, at * width onward.
        addLetters(verse.text(), convention, letters.letters,
                   std::span<std::int64_t>(letters.counts).subspan(at * width, width));
    }
    return letters;
}

std::vector<std::int32_t> versesHoldingLetter(const VerseTable& table, std::span<const std::int32_t> rows,
                                              const RowGroups& groups, std::int32_t group, int letter,
                                              const Convention& convention)
{
    std::vector<std::int32_t> verses;
    for (const std::int32_t i : rows) {
        // Only verses in the asked group are checked, and they keep the order of `rows`.
        if (groups.groupOf[static_cast<std::size_t>(i)] != group)
            continue;
        const std::string_view text = table.rows[static_cast<std::size_t>(i)].text();
        // A verse qualifies when any one of its bytes is counted as the letter.
        if (std::any_of(text.begin(), text.end(),
                        [&](char c) { return convention.countedAs(static_cast<unsigned char>(c)) == letter; }))
            verses.push_back(i);
    }
    return verses;
}

}  // namespace nuvrek
