// A number as the writers write it.
#include "tables/Delimited.h"

#include <charconv>

namespace nuvrek::tables {

void appendNumber(std::string& out, std::int64_t number)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

}  // namespace nuvrek::tables
