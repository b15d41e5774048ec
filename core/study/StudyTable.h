// A study table read cell by cell, and its cell: a number, a text or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace nuvrek {

// One cell of a study table: a number, a text (Windows-1256 bytes), or
// nothing (an empty reference, the blank cells of a totals row).
struct Cell {
    enum class Kind { number, text, none };
    Kind kind = Kind::none;
    std::int64_t number = 0;
    std::string_view text;

    static Cell of(std::int64_t number) { return {Kind::number, number, {}}; }
    static Cell of(std::string_view text) { return {Kind::text, 0, text}; }
    static Cell empty() { return {}; }

    bool operator==(const Cell&) const = default;
};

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
