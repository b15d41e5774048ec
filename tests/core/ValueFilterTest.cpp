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
        {"no filter", {}, {3, 0, 5, 2, 1}},
        {"value", {.value = 30}, {3}},
        {"value held by no row", {.value = 7}, {}},
        {"multiple of", {.multipleOf = 20}, {0, 2}},
        {"multiple of one", {.multipleOf = 1}, {3, 0, 5, 2, 1}},
        {"both", {.value = 20, .multipleOf = 20}, {2}},
        {"both, at odds", {.value = 30, .multipleOf = 20}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int32_t> rows = {3, 0, 5, 2, 1};
        nuvrek::filterByValue(rows, c.filter, [](std::int32_t row) { return std::int64_t{10} * row; });
        EXPECT_EQ(rows, c.kept);
    }
}
