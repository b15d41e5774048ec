// The Letters report's counts over some verses of a table, and the same counted under a convention.
#include "core/study/VerseLetters.h"

#include "core/study/TextFigures.h"

namespace nuvrek {

LetterCounts letterCountsOf(const VerseTable& table, std::span<const std::int32_t> rows)
{
    LetterTally tally;
    for (const std::int32_t row : rows)
        tally.add(table.rows[static_cast<std::size_t>(row)].text());
    return tally.counts();
}

LetterCounts letterCountsOf(const VerseTable& table, std::span<const std::int32_t> rows, const Convention& convention)
{
    // The report's own tally is the quicker one.
    if (convention.isDefault())
        return letterCountsOf(table, rows);
    LetterCounts counts{};
    LetterCounts doubled{};
    for (const std::int32_t row : rows)
        tallyLetters(table.rows[static_cast<std::size_t>(row)].text(), convention, counts, doubled);
    return counts;
}

}  // namespace nuvrek
