// Tests of the TSV writer: escaped fields, and lines ended by LF.
#include <gtest/gtest.h>

#include "CellTable.h"
#include "tables/TsvWriter.h"

using nuvrek::Cell;

using nuvrek::tables::TsvText;
using nuvrek::tables::writeTsv;

// Fields are never quoted: tab, LF, CR and backslash become \t, \n, \r and \\, and every line ends
// with LF. windows1256 keeps the letters as code-page bytes and uses the one-byte ellipsis 0x85,
// utf8 converts them, formulas pass unchanged, and INT64_MIN is written in full.
TEST(WriteTsv, WritesEveryFieldEscapedAndEveryLineEndedByLf)
{
    struct Case {
        const char* name;
        CellTable table;
        TsvText text;
        std::string expected;
    };
    // In the escape case the input's backslash followed by t becomes \\t, so it cannot be read
    // back as an escaped tab.
    const Case cases[] = {
        {"header only", CellTable({"a", "b"}, {}), TsvText::windows1256, "a\tb\n"},
        {"numbers, texts and empty cells",
         CellTable({"n", "t", "e"},
                   {{Cell::of(-12), Cell::of("x y"), Cell::empty()}, {Cell::of(0), Cell::of(""), Cell::of(7)}}),
         TsvText::windows1256, "n\tt\te\n-12\tx y\t\n0\t\t7\n"},
        {"tab, line breaks and backslash escaped", CellTable({"t"}, {{Cell::of("a\tb\nc\rd\\e\\t")}}),
         TsvText::windows1256, "t\na\\tb\\nc\\rd\\\\e\\\\t\n"},
        {"a formula as it is, for programs",
         CellTable({"t"}, {{Cell::of("=1+1")}, {Cell::of("-2+3")}, {Cell::of("@a")}}), TsvText::utf8,
         "t\n=1+1\n-2+3\n@a\n"},
        {"a text cut short, the code page's ellipsis where it was cut",
         CellTable({"t"}, {{Cell::cut("a\tb", true, true)}}), TsvText::windows1256,
         "t\n\x85"
         "a\\tb\x85\n"},
        {"the ellipsis in UTF-8", CellTable({"t"}, {{Cell::cut("ab", false, true)}}), TsvText::utf8,
         "t\nab\xE2\x80\xA6\n"},
        {"Arabic as code-page bytes", CellTable({"w"}, {{Cell::of(alefLam)}}), TsvText::windows1256,
         "w\n" + std::string(alefLam) + "\n"},
        {"Arabic as UTF-8", CellTable({"w"}, {{Cell::of(alefLam)}}), TsvText::utf8,
         "w\n" + std::string(alefLamUtf8) + "\n"},
        {"the largest numbers", CellTable({"n"}, {{Cell::of(INT64_MAX)}, {Cell::of(INT64_MIN)}}), TsvText::utf8,
         "n\n9223372036854775807\n-9223372036854775808\n"},
    };
    // SCOPED_TRACE names the failing case, since every case shares one test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writeTsv(c.table, c.text), c.expected);
    }
}
