// Tests of the JSON writer: one array of objects, in column order.
#include <gtest/gtest.h>

#include "CellTable.h"
#include "tables/JsonWriter.h"

using nuvrek::Cell;

using nuvrek::tables::writeJson;

TEST(WriteJson, WritesOneArrayOfObjectsInColumnOrder)
{
    struct Case {
        const char* name;
        CellTable table;
        std::string expected;
    };
    const Case cases[] = {
        {"no rows", CellTable({"a"}, {}), "[\n]\n"},
        {"keys in column order, numbers as numbers, empty as null",
         CellTable({"z", "a", "m"},
                   {{Cell::of(3), Cell::of("t"), Cell::empty()}, {Cell::of(-1), Cell::of(""), Cell::of(0)}}),
         "[\n{\"z\":3,\"a\":\"t\",\"m\":null},\n{\"z\":-1,\"a\":\"\",\"m\":0}\n]\n"},
        {"texts escaped", CellTable({"t"}, {{Cell::of("q\"b\\\t\x01")}}), "[\n{\"t\":\"q\\\"b\\\\\\t\\u0001\"}\n]\n"},
        {"a formula as it is, for programs", CellTable({"t"}, {{Cell::of("=1+1")}, {Cell::of("+2")}}),
         "[\n{\"t\":\"=1+1\"},\n{\"t\":\"+2\"}\n]\n"},
        {"a text cut short, an ellipsis where it was cut", CellTable({"t"}, {{Cell::cut("ab", true, false)}}),
         "[\n{\"t\":\"\xE2\x80\xA6"
         "ab\"}\n]\n"},
        {"Arabic in UTF-8", CellTable({"w"}, {{Cell::of(alefLam)}}),
         "[\n{\"w\":\"" + std::string(alefLamUtf8) + "\"}\n]\n"},
        {"a column named by a letter, in UTF-8", CellTable({alefLam}, {{Cell::of(1)}}),
         "[\n{\"" + std::string(alefLamUtf8) + "\":1}\n]\n"},
        {"the largest numbers", CellTable({"n"}, {{Cell::of(INT64_MAX)}}), "[\n{\"n\":9223372036854775807}\n]\n"},
    };
    // SCOPED_TRACE names the failing case, since every case shares one test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writeJson(c.table), c.expected);
    }
}
