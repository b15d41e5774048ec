// What the CSV and TSV writers share: a cell's text, and the header row and lines of a table.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/study/StudyTable.h"

namespace nuvrek::tables {

// Appends a cell as a delimited file writes it: a number in decimal, a text
// as its bytes, nothing for an empty cell.
void appendCell(std::string& out, const Cell& cell);

// Where a writer puts a table's bytes, a slice at a time: a table of
// gigabytes goes out as it is written and is never held whole.
using TableOut = std::function<void(std::string_view bytes)>;

// The size of the slices a writer hands to its TableOut.
inline constexpr std::size_t tableSlice = std::size_t{1} << 20;

// A header row of the column names, then one line per row: fields joined by
// `separator`, every line ended by `lineEnd`, each field's text written by
// `appendField(out, text)`; handed to `write` a slice at a time.
template <typename AppendField>
void writeDelimited(const StudyTable& table, char separator, std::string_view lineEnd, AppendField&& appendField,
                    const TableOut& write)
{
    std::string out;
    const auto columns = table.columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0)
            out += separator;
        appendField(out, columns[c]);
    }
    out += lineEnd;
    std::string field;
    const std::size_t rows = table.rowCount();
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                out += separator;
            field.clear();
            appendCell(field, table.cell(r, c));
            appendField(out, std::string_view(field));
        }
        out += lineEnd;
        if (out.size() >= tableSlice) {
            write(out);
            out.clear();
        }
    }
    write(out);
}

// The same bytes in one string.
template <typename AppendField>
std::string writeDelimited(const StudyTable& table, char separator, std::string_view lineEnd, AppendField&& appendField)
{
    std::string whole;
    writeDelimited(table, separator, lineEnd, appendField, [&](std::string_view bytes) { whole += bytes; });
    return whole;
}

}  // namespace nuvrek::tables
