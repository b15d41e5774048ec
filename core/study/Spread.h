// The spread: the bars the verse lines are cut into, and how many selected words fall in each.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/study/VerseTable.h"
#include "core/text/Text.h"

namespace nuvrek {

// How the lines of a verse table are cut into the bars of a spread: one bar
// per chapter when any line has a reference (the lines without one then
// share a bar with an empty name), otherwise 50 bars of as near the same
// number of lines as may be (one per line below 50 lines).
struct SpreadLayout {
    enum class By { chapter, lineRange };
    static constexpr std::int32_t lineRangeCount = 50;

    struct Bar {
        // The chapter's digits as written; empty for a range of lines.
        Text chapter;
        // Table rows; for a chapter, the first and last of its lines, which
        // need not be next to each other.
        std::int32_t firstRow = 0;
        std::int32_t lastRow = 0;
    };

    By by = By::lineRange;
    // In order of first appearance.
    std::vector<Bar> bars;
    // The bar of each table row, indexed like VerseTable::rows.
    std::vector<std::int32_t> barOfRow;
};

SpreadLayout spreadLayout(const VerseTable& table);

// The number of selected words in each bar: the selection's tokens of
// `rows` (table rows), added up per bar. All zero without a selection.
std::vector<std::int64_t> spreadHeights(const SpreadLayout& layout, const VerseSelection& selection,
                                        std::span<const std::int32_t> rows);

}  // namespace nuvrek
