// The value filter: rows whose value is a given number, a multiple of one, or both.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace nuvrek {

// Keeps the rows whose value is a given number, or a multiple of one, or
// both; a filter with neither keeps every row.
struct ValueFilter {
    std::optional<std::int64_t> value;
    // At least 1.
    std::optional<std::int64_t> multipleOf;

    bool keeps(std::int64_t rowValue) const
    {
        return (!value || rowValue == *value) && (!multipleOf || rowValue % *multipleOf == 0);
    }
};

// Removes from `rows` (indices of a table, in any order) those whose value,
// as `valueOf(index)` gives it, the filter does not keep; the order stays.
template <typename ValueOf>
void filterByValue(std::vector<std::int32_t>& rows, const ValueFilter& filter, ValueOf&& valueOf)
{
    std::erase_if(rows, [&](std::int32_t row) { return !filter.keeps(valueOf(row)); });
}

}  // namespace nuvrek
