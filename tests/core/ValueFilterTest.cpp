// Tests of the value filter: a number, a multiple, or both.
#include <gtest/gtest.h>

#include <vector>

#include "core/study/ValueFilter.h"

TEST(ValueFilter, KeepsTheRowsBothConditionsKeepInTheirOrder)
{
    struct Case {
        const char* name;
        nuvrek::ValueFilter filter;
        std::vector<std::int32_t> kept;
    };
    // Rows listed out of order, each worth ten times its index.
    const Case cases[] = {
        {"no filter", {std::nullopt, std::nullopt}, {3, 0, 5, 2, 1}},
        {"value", {30, std::nullopt}, {3}},
        {"value held by no row", {7, std::nullopt}, {}},
        {"multiple of", {std::nullopt, 20}, {0, 2}},
        {"multiple of one", {std::nullopt, 1}, {3, 0, 5, 2, 1}},
        {"both", {20, 20}, {2}},
        {"both, at odds", {30, 20}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int32_t> rows = {3, 0, 5, 2, 1};
        nuvrek::filterByValue(rows, c.filter, [](std::int32_t row) { return std::int64_t{10} * row; });
        EXPECT_EQ(rows, c.kept);
    }
}
