// Verses grouped into chapters or into the units of a units file, and the sums of each group's figures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/study/ChapterTable.h"
#include "core/study/VerseTable.h"
#include "core/text/Text.h"

namespace nuvrek {

// Which group each row of a verse table belongs to.
struct RowGroups {
    // What a group is called in a table's heading: "chapter" or "unit".
    std::string_view heading;
    // The groups' names, in text order.
    std::vector<Text> names;
    // Indexed by table row: the group of that row.
    std::vector<std::int32_t> groupOf;
};

// The chapters of the references, in order of first appearance; the lines
// without a reference form the chapter with an empty name.
RowGroups chapterGroups(const VerseTable& table);

// A unit of a units file: its name and the reference of its first verse,
// as the verse table writes references ("2:255").
struct UnitStart {
    Text name;
    Text first;
};

// Why units do not divide a text.
struct UnitFault {
    enum class Kind {
        // No line of the text has the unit's first reference.
        notInText,
        // Its first reference is on no line after the previous unit's first.
        outOfOrder,
    };
    Kind kind = Kind::notInText;
    // The unit, by its place in the units given.
    std::size_t unit = 0;
};

struct UnitDivision {
    RowGroups groups;
    std::optional<UnitFault> fault;
};

// The text divided into `units`: a unit runs from the line of its first
// reference (the first such line after the previous unit's) to the line
// before the next unit's. The lines before the first unit's form a group
// with an empty name, first, so that every line is in a group. Read in one
// pass over the rows; the first unit that cannot be placed is the fault.
UnitDivision unitGroups(const VerseTable& table, std::span<const UnitStart> units);

// One row per group of the selected verses, in order of first appearance
// among them, each with the sums of its selected verses' figures, as
// chapterRows sums a chapter's.
std::vector<ChapterRow> groupRows(const VerseTable& table, const VerseSelection& selection, const RowGroups& groups);

}  // namespace nuvrek
