// Tests of the listings: the rows given, and their totals.
#include <gtest/gtest.h>

#include "core/study/Listings.h"
#include "core/text/TextLines.h"

using nuvrek::Cell;
using nuvrek::Totals;

namespace {

// The table as lines of cells joined by '|': a number in decimal, a text in
// quotes, an empty cell as '-'.
std::string shown(const nuvrek::StudyTable& table)
{
    // Renders a StudyTable as text so that a whole listing compares as one string: a header of
    // column names, then one line per row, with each cell followed by '|'. Numbers print in
    // decimal, texts in single quotes and empty cells as '-'. The test builds verse, chapter and
    // word listings over one four-line verse table, each given explicit row indices and a Totals
    // choice. Each case checks the columns, the row order and the 'total' row at once.
    std::string out;
    for (const auto column : table.columns())
        out += std::string(column) + "|";
    out += "\n";
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        for (std::size_t c = 0; c < table.columns().size(); ++c) {
            const Cell cell = table.cell(r, c);
            // The switch has no default, so a cell of any other kind would add nothing before its
            // '|'.
            switch (cell.kind) {
                case Cell::Kind::number:
                    out += std::to_string(cell.number);
                    break;
                case Cell::Kind::text:
                    out += '\'';
                    out += cell.text;
                    out += '\'';
                    break;
                case Cell::Kind::none:
                    out += "-";
                    break;
            }
            out += "|";
        }
        out += "\n";
    }
    return out;
}

// Latin letters are letters worth nothing; beh (0xC8) is worth 2.
const nuvrek::VerseTable verses =
    nuvrek::buildVerseTable(nuvrek::TextLines("1:1 ab \xC8\r\n1:2 \xC8\xC8 ab ab\r\nplain ab\r\n2:1 x"));

}  // namespace

TEST(Listings, ShowTheRowsGivenAndTheirTotals)
{
    // The empty selection takes every verse, and its listings get no tokens column. The 'ab'
    // selection adds a tokens column counting the occurrences of 'ab' in each verse, so 1:2 gets
    // 2, and it leaves out the line '2:1 x'.
    const auto all = nuvrek::selectVerses(verses, "");
    const auto withAb = nuvrek::selectVerses(verses, "ab");
    const auto chapters = nuvrek::chapterRows(verses, withAb);
    const auto words = nuvrek::buildWordTable(verses, nuvrek::WordForm::asWritten);
    struct Case {
        const char* name;
        std::unique_ptr<nuvrek::StudyTable> table;
        std::string expected;
    };
    Case cases[] = {
        {"verses without a selection, in the order given",
         std::make_unique<nuvrek::VerseListing>(verses, all, std::vector<std::int32_t>{3, 0}, Totals::without),
         "line|reference|words|letters|counted|value|text|\n"
         "4|'2:1'|1|1|0|0|'x'|\n"
         "1|'1:1'|2|3|1|2|'ab \xC8'|\n"},
        {"verses with a selection and totals",
         std::make_unique<nuvrek::VerseListing>(verses, withAb, withAb.rows, Totals::with),
         "line|reference|words|letters|counted|value|tokens|text|\n"
         "1|'1:1'|2|3|1|2|1|'ab \xC8'|\n"
         "2|'1:2'|3|6|2|4|2|'\xC8\xC8 ab ab'|\n"
         "3|-|2|7|0|0|1|'plain ab'|\n"
         "'total'|-|7|16|3|6|4|-|\n"},
        {"no rows, totals of nothing",
         std::make_unique<nuvrek::VerseListing>(verses, all, std::vector<std::int32_t>{}, Totals::with),
         "line|reference|words|letters|counted|value|text|\n"
         "'total'|-|0|0|0|0|-|\n"},
        {"chapters with tokens",
         std::make_unique<nuvrek::ChapterListing>(chapters, true, std::vector<std::int32_t>{0, 1}, Totals::with),
         "chapter|verses|words|letters|counted|value|tokens|\n"
         "'1'|2|5|9|3|6|3|\n"
         "''|1|2|7|0|0|1|\n"
         "'total'|3|7|16|3|6|4|\n"},
        {"chapters without tokens",
         std::make_unique<nuvrek::ChapterListing>(chapters, false, std::vector<std::int32_t>{1}, Totals::without),
         "chapter|verses|words|letters|counted|value|\n"
         "''|1|2|7|0|0|\n"},
        {"words, totals weighted by count",
         std::make_unique<nuvrek::WordListing>(words, std::vector<std::int32_t>{0, 1, 2}, Totals::with),
         "word|count|verses|letters|counted|value|\n"
         "'ab'|4|3|2|0|0|\n"
         "'\xC8'|1|1|1|1|2|\n"
         "'\xC8\xC8'|1|1|2|2|4|\n"
         "'total'|6|3|11|3|6|\n"},
    };
    for (const Case& c : cases) {
        // Names the failing case in the assertion's output.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(*c.table), c.expected);
    }
}
