// Grouping the verse rows by chapter or by unit, and summing the figures of each group's selected verses.
#include "core/study/VerseGroups.h"

#include <algorithm>

#include "core/text/TextHash.h"

namespace nuvrek {

// Each distinct chapter gets the next index the first time a row shows it, so rows without a
// reference share the one empty-named group; chapters "2", "2", "3", "2" give names ["2", "3"] and
// groupOf [0, 0, 1, 0].
RowGroups chapterGroups(const VerseTable& table)
{
    RowGroups groups{"chapter", {}, {}};
    groups.groupOf.reserve(table.rows.size());
    // Chapter names are views into the table's references, which outlive this.
    TextViewMap<std::int32_t> indexOf;
    for (const VerseRow& row : table.rows) {
        // The value offered is the index a new name would get; it is stored, and the name added,
        // only when the chapter was not yet in the map.
        const auto [found, added] = indexOf.try_emplace(row.chapter(), static_cast<std::int32_t>(groups.names.size()));
        if (added)
            groups.names.emplace_back(row.chapter());
        groups.groupOf.push_back(found->second);
    }
    return groups;
}

// `next` is the one unit awaited: a row starts a unit only when its reference equals that unit's
// first, so units must appear in the order given, and a unit never matched holds back every unit
// after it.
UnitDivision unitGroups(const VerseTable& table, std::span<const UnitStart> units)
{
    UnitDivision division;
    RowGroups& groups = division.groups;
    groups.heading = "unit";
    groups.groupOf.reserve(table.rows.size());
    std::size_t next = 0;
    std::int32_t current = -1;
    for (const VerseRow& row : table.rows) {
        if (next < units.size() && std::string_view(row.reference) == std::string_view(units[next].first)) {
            groups.names.push_back(units[next].name);
            current = static_cast<std::int32_t>(groups.names.size()) - 1;
            ++next;
        } else if (current < 0) {
            // The lines before the first unit's first verse.
            groups.names.emplace_back();
            current = 0;
        }
        groups.groupOf.push_back(current);
    }
    // The pass ended before unit `next` was placed; whether its reference is on any row tells the
    // two faults apart. Units starting at "2:5" then "2:1" give outOfOrder for unit 1, because
    // "2:1" comes before "2:5".
    if (next < units.size()) {
        const std::string_view missing = units[next].first;
        const bool anywhere = std::any_of(table.rows.begin(), table.rows.end(), [&](const VerseRow& row) {
            return std::string_view(row.reference) == missing;
        });
        division.fault = UnitFault{anywhere ? UnitFault::Kind::outOfOrder : UnitFault::Kind::notInText, next};
    }
    return division;
}

// `rowOf` maps a group to its output row, so a group's verses are summed into one row even when
// other groups' verses come between them.
std::vector<ChapterRow> groupRows(const VerseTable& table, const VerseSelection& selection, const RowGroups& groups)
{
    std::vector<ChapterRow> rows;
    // The row of each group once one of its verses is seen; -1 before.
    std::vector<std::int32_t> rowOf(groups.names.size(), -1);
    for (const std::int32_t i : selection.rows) {
        const VerseRow& verse = table.rows[static_cast<std::size_t>(i)];
        const auto group = static_cast<std::size_t>(groups.groupOf[static_cast<std::size_t>(i)]);
        if (rowOf[group] < 0) {
            rowOf[group] = static_cast<std::int32_t>(rows.size());
            rows.emplace_back().chapter = groups.names[group];
        }
        ChapterRow& sums = rows[static_cast<std::size_t>(rowOf[group])];
        ++sums.verses;
        sums.words += verse.words;
        sums.figures.letters += verse.figures.letters;
        sums.figures.counted += verse.figures.counted;
        sums.figures.value += verse.figures.value;
        // Only a non-empty selection fills `tokens`, so it is read only then.
        if (selection.withTokens)
            sums.tokens += selection.tokens[static_cast<std::size_t>(i)];
    }
    return rows;
}

}  // namespace nuvrek
