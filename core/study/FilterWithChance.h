// The rows a value filter keeps and, under "multiple of", the chance question they ask: the one path the command line's tables and the Study window take.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/study/ChapterTable.h"
#include "core/study/TableChance.h"
#include "core/study/ValueFilter.h"
#include "core/study/VerseTable.h"
#include "core/study/WordTable.h"

namespace nuvrek {

struct FilteredRows {
    // The rows the filter keeps, in the order they came in.
    std::vector<std::int32_t> rows;
    // Under "multiple of", what the rows ask of chance; nothing without it.
    std::optional<ChanceQuestion> chance;
};

// Each filters `rows` (of the table, those the selection and whatever else
// narrows a table before its values do kept) by `filter`. The rows count as
// narrowed when they are fewer than the table's or "value =" is set; the
// draws from the table are then asked too. `pieces` are those of the whole
// verse text the table was built from.
FilteredRows filterVerseRows(const VerseTable& table, const TextPieces& pieces, std::vector<std::int32_t> rows,
                             const ValueFilter& filter);
FilteredRows filterWordRows(const WordTable& table, WordForm form, const TextPieces& pieces,
                            std::vector<std::int32_t> rows, const ValueFilter& filter);
// Every chapter row is filtered. When a selection narrowed the chapters'
// figures, they are no rows of the whole table, so no draws are asked.
FilteredRows filterChapterRows(const std::vector<ChapterRow>& chapters, bool figuresNarrowed, const TextPieces& pieces,
                               const ValueFilter& filter);

}  // namespace nuvrek
