// Tests of a table written a row at a time: the bytes of the whole table, handed over a buffer at a time.
#include <gtest/gtest.h>

#include "CellTable.h"
#include "tables/Delimited.h"
#include "tables/TableStream.h"

using nuvrek::Cell;
using nuvrek::tables::TableFormat;
using nuvrek::tables::TsvText;

// For each of the four formats, the bytes handed over row by row must equal writeTable's whole
// output; the large table must come in more than three pieces, each below bufferBytes plus 20000,
// and the table with no rows in exactly one piece.
TEST(TableStream, HandsOverTheBytesOfTheWholeTableABufferAtATime)
{
    // Enough rows for several hand-overs, with every kind of cell.
    const std::string longText(3000, '\xC7');
    // The 200 rows give numbers from -100 to 99, alternate a 3000-byte text with a formula holding
    // a comma, and cover all four cut-flag pairs: i=0 both, i=3 front only, i=5 end only, i=1
    // neither.
    std::vector<std::vector<Cell>> rows;
    for (int i = 0; i < 200; ++i)
        rows.push_back({Cell::of(i - 100), Cell::of(i % 2 == 0 ? std::string_view(longText) : "=a,b"), Cell::empty(),
                        Cell::cut(alefLam, i % 3 == 0, i % 5 == 0)});
    const CellTable table({"n", "t", "e", "c"}, rows);
    const CellTable noRows({"n"}, {});
    // The same source goes to both the stream's writer and writeTable, so the jsonObject outputs
    // can match byte for byte.
    const nuvrek::tables::TableSource source{{{"values", "default"}}, "arabic.txt", std::nullopt};
    for (const TableFormat format : {TableFormat::tsv, TableFormat::csv, TableFormat::json, TableFormat::jsonObject}) {
        for (const CellTable* shown : {&table, &noRows}) {
            SCOPED_TRACE(static_cast<int>(format));
            std::string streamed;
            std::size_t handOvers = 0;
            std::size_t largest = 0;
            // The sink appends each piece, counts the hand-overs and keeps the largest piece, so
            // the checks below can test both the content and the buffering.
            nuvrek::tables::TableStream stream(
                nuvrek::tables::TableWriter(format, TsvText::utf8, shown->columns(), source),
                [&](std::string_view bytes) {
                    streamed += bytes;
                    ++handOvers;
                    largest = std::max(largest, bytes.size());
                });
            // finish must follow the last row; the bytes left in the buffer, and the closing
            // bracket of the JSON formats, are handed over only then.
            nuvrek::tables::forEachRowOf(*shown, [&](std::span<const Cell> cells) { stream.row(cells); });
            stream.finish();
            EXPECT_EQ(streamed, nuvrek::tables::writeTable(*shown, format, TsvText::utf8, source));
            if (shown == &table) {
                EXPECT_GT(handOvers, 3u);
                // A piece may run past bufferBytes by up to one row, and the extra 20000 bytes
                // leave room for the longest row here.
                EXPECT_LT(largest, nuvrek::tables::TableStream::bufferBytes + 20000);
            } else {
                // With no rows, the header and any closing text fit in one buffer, handed over
                // once by finish.
                EXPECT_EQ(handOvers, 1u);
            }
        }
    }
}
