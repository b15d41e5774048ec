// The one filter path of the tables: the rows kept and the sentences on chance.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/study/FilterWithChance.h"

TEST(FilterWithChance, KeepsTheRowsAndCountsTheMultiplesAgainstTheWholeTable)
{
    struct Case {
        const char* name;
        nuvrek::ValueFilter filter;
        std::vector<std::int32_t> kept;
        // The counts the sentences are made of; none without "multiple of".
        std::optional<nuvrek::ChanceCounts> counts;
    };
    // The rows, out of order, are worth ten times their index; the whole
    // table's eight rows five times theirs (0, 5, ..., 35): the multiples of
    // 20 among them are 0 and 20, of 10 four.
    const Case cases[] = {
        {"no filter", {std::nullopt, std::nullopt}, {3, 0, 5, 2, 1, 4}, std::nullopt},
        {"value", {30, std::nullopt}, {3}, std::nullopt},
        {"multiple of",
         {std::nullopt, 20},
         {0, 2, 4},
         nuvrek::ChanceCounts{.rows = 6, .multiples = 3, .divisor = 20, .tableRows = 8, .tableMultiples = 2}},
        {"the multiples among the rows of the value",
         {50, 10},
         {5},
         nuvrek::ChanceCounts{.rows = 1, .multiples = 1, .divisor = 10, .tableRows = 8, .tableMultiples = 4}},
        {"no multiple kept",
         {std::nullopt, 7},
         {0},
         nuvrek::ChanceCounts{.rows = 6, .multiples = 1, .divisor = 7, .tableRows = 8, .tableMultiples = 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nuvrek::FilteredRows filtered = nuvrek::filterWithChance(
            {3, 0, 5, 2, 1, 4}, c.filter, [](std::int32_t row) { return std::int64_t{10} * row; }, 8,
            [](std::int32_t row) { return std::int64_t{5} * row; });
        EXPECT_EQ(filtered.rows, c.kept);
        std::vector<std::string> sentences;
        if (c.counts)
            sentences = {nuvrek::chanceLine(*c.counts), nuvrek::drawsLine(*c.counts)};
        EXPECT_EQ(filtered.chanceSentences, sentences);
    }
}
