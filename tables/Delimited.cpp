// A cell as a delimited file writes it.
#include "tables/Delimited.h"

#include <charconv>

namespace nuvrek::tables {

void appendCell(std::string& out, const Cell& cell)
{
    switch (cell.kind) {
        case Cell::Kind::number: {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, cell.number).ptr;
            out.append(digits, end);
            break;
        }
        case Cell::Kind::text:
            out += cell.text;
            break;
        case Cell::Kind::none:
            break;
    }
}

}  // namespace nuvrek::tables
