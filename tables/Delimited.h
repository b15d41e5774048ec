// What the writers share: a cell's text, a record of fields, and a table read a row at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/StudyTable.h"

namespace nuvrek::tables {

// Appends a number in decimal.
void appendNumber(std::string& out, std::int64_t number);

// Appends a cell as a delimited file writes it: a number in decimal, a text
// as it is shown (its cut marks included) a piece at a time by
// `appendText(out, piece)`, nothing for an empty cell.
template <typename AppendText>
void appendCell(std::string& out, const Cell& cell, AppendText&& appendText)
{
    switch (cell.kind) {
        case Cell::Kind::number:
            appendNumber(out, cell.number);
            break;
        case Cell::Kind::text:
            forEachShownPiece(cell, [&](std::string_view piece) { appendText(out, piece); });
            break;
        case Cell::Kind::none:
            break;
    }
}

// Appends one record: the fields joined by `separator`, then `lineEnd`, each
// field written by `appendField(out, field)`.
template <typename Field, typename AppendField>
void appendRecord(std::string& out, std::span<const Field> fields, char separator, std::string_view lineEnd,
                  AppendField&& appendField)
{
    for (std::size_t c = 0; c < fields.size(); ++c) {
        if (c > 0)
            out += separator;
        appendField(out, fields[c]);
    }
    out += lineEnd;
}

// Calls `onRow(cells)` for each row of `table` in turn, its cells in column
// order; one row's cells are held at a time.
template <typename OnRow>
void forEachRowOf(const StudyTable& table, OnRow&& onRow)
{
    std::vector<Cell> cells(table.columns().size());
    const std::size_t rows = table.rowCount();
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            cells[c] = table.cell(r, c);
        onRow(std::span<const Cell>(cells));
    }
}

}  // namespace nuvrek::tables
