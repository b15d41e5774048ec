// The Letters report's counts over some verses of a table.
#include "core/study/VerseLetters.h"

namespace nuvrek {

LetterCounts letterCountsOf(const VerseTable& table, std::span<const std::int32_t> rows)
{
    LetterTally tally;
    for (const std::int32_t row : rows)
        tally.add(table.rows[static_cast<std::size_t>(row)].text());
    return tally.counts();
}

}  // namespace nuvrek
