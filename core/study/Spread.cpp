// Laying out the bars of a spread, by chapter or by ranges of lines, and their heights.
#include "core/study/Spread.h"

#include <algorithm>
#include <string_view>

#include "core/text/TextHash.h"

namespace nuvrek {
namespace {

bool anyReference(const VerseTable& table)
{
    // One nonempty reference is enough for the chapter layout; only a table where no line has a
    // reference is cut into line ranges.
    for (const VerseRow& row : table.rows)
        if (!row.reference.empty())
            return true;
    return false;
}

void layByChapter(const VerseTable& table, SpreadLayout& layout)
{
    // Chapter names are views into the table's references, which outlive this.
    TextViewMap<std::int32_t> barOf;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const auto row = static_cast<std::int32_t>(i);
        const std::string_view chapter = table.rows[i].chapter();
        // try_emplace inserts only the first time a chapter is seen, giving it the next bar index.
        // Later lines of that chapter find the same bar, and lines without a reference share the
        // bar of the empty chapter.
        const auto [found, added] = barOf.try_emplace(chapter, static_cast<std::int32_t>(layout.bars.size()));
        if (added)
            layout.bars.push_back({Text(chapter), row, row});
        // lastRow is moved forward on every line of the chapter, so it ends at the chapter's last
        // line even when its lines are scattered.
        layout.bars[static_cast<std::size_t>(found->second)].lastRow = row;
        layout.barOfRow[i] = found->second;
    }
}

void layByLineRange(const VerseTable& table, SpreadLayout& layout)
{
    const auto lineCount = static_cast<std::int64_t>(table.rows.size());
    const std::int64_t barCount = std::min<std::int64_t>(SpreadLayout::lineRangeCount, lineCount);
    for (std::int64_t row = 0; row < lineCount; ++row) {
        // Because barCount is never above lineCount, row * barCount / lineCount never falls and
        // rises by at most one per row. A new bar therefore starts exactly when the index reaches
        // bars.size(). With 120 lines, rows 0 to 2 go to bar 0 and row 3 to bar 1 (150 / 120 = 1).
        const auto bar = static_cast<std::int32_t>(row * barCount / lineCount);
        if (static_cast<std::size_t>(bar) == layout.bars.size())
            layout.bars.push_back({Text(), static_cast<std::int32_t>(row), static_cast<std::int32_t>(row)});
        layout.bars.back().lastRow = static_cast<std::int32_t>(row);
        layout.barOfRow[static_cast<std::size_t>(row)] = bar;
    }
}

}  // namespace

SpreadLayout spreadLayout(const VerseTable& table)
{
    SpreadLayout layout;
    // barOfRow is sized first because both layouts write it by row index.
    layout.barOfRow.resize(table.rows.size());
    if (anyReference(table)) {
        layout.by = SpreadLayout::By::chapter;
        layByChapter(table, layout);
    } else {
        layout.by = SpreadLayout::By::lineRange;
        layByLineRange(table, layout);
    }
    return layout;
}

std::vector<std::int64_t> spreadHeights(const SpreadLayout& layout, const VerseSelection& selection,
                                        std::span<const std::int32_t> rows)
{
    std::vector<std::int64_t> heights(layout.bars.size(), 0);
    if (!selection.withTokens)
        return heights;
    for (const std::int32_t row : rows) {
        const auto index = static_cast<std::size_t>(row);
        // Each listed row adds its tokens to its own bar, so a row listed twice counts twice.
        heights[static_cast<std::size_t>(layout.barOfRow[index])] += selection.tokens[index];
    }
    return heights;
}

}  // namespace nuvrek
