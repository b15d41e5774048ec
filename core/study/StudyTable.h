// A study table read cell by cell, and its cell: a number, a text or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace nuvrek {

// The mark a text cut short shows where the cut left text out: the
// horizontal ellipsis, one byte in Windows-1256.
inline constexpr char cutMark = '\x85';

// One cell of a study table: a number, a text (Windows-1256 bytes), or
// nothing (an empty reference, the blank cells of a totals row).
struct Cell {
    enum class Kind { number, text, none };
    Kind kind = Kind::none;
    std::int64_t number = 0;
    // Of a text cut short, the part kept; the cut is shown by a cutMark
    // before it, after it, or both.
    std::string_view text;
    bool cutBefore = false;
    bool cutAfter = false;

    static Cell of(std::int64_t number) { return {Kind::number, number, {}}; }
    static Cell of(std::string_view text) { return {Kind::text, 0, text}; }
    static Cell cut(std::string_view kept, bool before, bool after) { return {Kind::text, 0, kept, before, after}; }
    static Cell empty() { return {}; }

    bool operator==(const Cell&) const = default;
};

// Calls `onPiece(bytes)` for the text of a cell as it is shown, in order:
// the mark of a cut before, the text kept, the mark of a cut after. Nothing
// for a number or an empty cell.
template <typename OnPiece>
void forEachShownPiece(const Cell& cell, OnPiece&& onPiece)
{
    if (cell.kind != Cell::Kind::text)
        return;
    constexpr std::string_view mark(&cutMark, 1);
    if (cell.cutBefore)
        onPiece(mark);
    onPiece(cell.text);
    if (cell.cutAfter)
        onPiece(mark);
}

// The rows a table shows, read cell by cell: what the writers and the
// window's models read, without a copy of the figures.
class StudyTable {
public:
    virtual ~StudyTable() = default;

    virtual std::span<const std::string_view> columns() const = 0;
    virtual std::size_t rowCount() const = 0;
    // The cell at (row, column); the views live as long as the table.
    virtual Cell cell(std::size_t row, std::size_t column) const = 0;
};

}  // namespace nuvrek
