// Tests of the spread: its bars by chapter or by ranges of lines, and their heights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/study/Spread.h"
#include "core/text/TextLines.h"

namespace {

using nuvrek::SpreadLayout;

// The chapter as written, and the first and last rows the bar reaches. The rows in between need
// not all belong to the bar.
struct BarShape {
    std::string chapter;
    std::int32_t firstRow, lastRow;
    bool operator==(const BarShape&) const = default;
};

std::vector<BarShape> shapes(const SpreadLayout& layout)
{
    std::vector<BarShape> out;
    for (const auto& bar : layout.bars)
        out.push_back({bar.chapter, bar.firstRow, bar.lastRow});
    return out;
}

nuvrek::VerseTable tableOf(const std::string& text)
{
    return nuvrek::buildVerseTable(nuvrek::TextLines(text));
}

// `count` lines without a reference, each "ab".
std::string plainLines(int count)
{
    std::string text;
    // Lines are joined by CRLF with no trailing break, so count lines make exactly count rows, and
    // 0 gives empty text with no rows.
    for (int i = 0; i < count; ++i)
        text += i ? "\r\nab" : "ab";
    return text;
}

}  // namespace

TEST(SpreadLayout, OneBarPerChapterInOrderOfFirstAppearance)
{
    const nuvrek::VerseTable table = tableOf("2:1 ab\r\n1:1 ab\r\nno reference\r\n2|2|abc\r\n02:3 ab\r\n1:2 x");
    const SpreadLayout layout = nuvrek::spreadLayout(table);
    EXPECT_EQ(layout.by, SpreadLayout::By::chapter);
    // "02" is written otherwise than "2", and the lines without a reference share a bar.
    const std::vector<BarShape> expected = {{"2", 0, 3}, {"1", 1, 5}, {"", 2, 2}, {"02", 4, 4}};
    EXPECT_EQ(shapes(layout), expected);
    // Rows 0 and 3 are chapter 2 (bar 0), rows 1 and 5 are chapter 1, row 2 is the bar without a
    // reference, and row 4 is chapter "02".
    EXPECT_EQ(layout.barOfRow, (std::vector<std::int32_t>{0, 1, 2, 0, 3, 1}));
}

TEST(SpreadLayout, FiftyRangesOfLinesWithoutReferences)
{
    struct Case {
        const char* name;
        int lines;
        std::size_t bars;
        std::vector<BarShape> firstBars;
        BarShape lastBar;
    };
    // 120 lines over 50 bars is 2.4 lines a bar, so bars of 3 and 2 lines alternate at the start
    // (0–2, 3–4, 5–7) and the last bar is 118–119. With 50 lines, and with 7, each line gets a bar
    // of its own.
    const Case cases[] = {
        {"two or three lines a bar", 120, 50, {{"", 0, 2}, {"", 3, 4}, {"", 5, 7}}, {"", 118, 119}},
        {"exactly fifty", 50, 50, {{"", 0, 0}, {"", 1, 1}}, {"", 49, 49}},
        {"a line a bar below fifty", 7, 7, {{"", 0, 0}, {"", 1, 1}}, {"", 6, 6}},
        {"no lines, no bars", 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nuvrek::VerseTable table = tableOf(plainLines(c.lines));
        ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(c.lines));
        const SpreadLayout layout = nuvrek::spreadLayout(table);
        EXPECT_EQ(layout.by, SpreadLayout::By::lineRange);
        const std::vector<BarShape> bars = shapes(layout);
        ASSERT_EQ(bars.size(), c.bars);
        // With no lines there are no bars, so the checks on the first and last bars are skipped.
        if (bars.empty())
            continue;
        EXPECT_EQ(std::vector<BarShape>(bars.begin(), bars.begin() + static_cast<std::ptrdiff_t>(c.firstBars.size())),
                  c.firstBars);
        EXPECT_EQ(bars.back(), c.lastBar);
        // Every line is in the bar whose range holds it.
        for (std::size_t row = 0; row < layout.barOfRow.size(); ++row) {
            const BarShape& bar = bars[static_cast<std::size_t>(layout.barOfRow[row])];
            EXPECT_LE(bar.firstRow, static_cast<std::int32_t>(row));
            EXPECT_GE(bar.lastRow, static_cast<std::int32_t>(row));
        }
    }
}

TEST(SpreadHeights, AddTheSelectedWordsOfTheRowsGivenPerBar)
{
    const nuvrek::VerseTable table = tableOf("1:1 ab ab c\r\n2:1 ab\r\n1:2 x ab\r\n3:1 c");
    const SpreadLayout layout = nuvrek::spreadLayout(table);
    const nuvrek::VerseSelection ab = nuvrek::selectVerses(table, "ab");
    // Bars follow first appearance, chapters 1, 2, 3. Chapter 1 has ab twice in 1:1 and once in
    // 1:2, chapter 2 has it once, and chapter 3 never.
    EXPECT_EQ(nuvrek::spreadHeights(layout, ab, ab.rows), (std::vector<std::int64_t>{3, 1, 0}));
    // Rows the value filter left out count for nothing.
    const std::vector<std::int32_t> some = {2, 1};
    // Only rows 2 and 1 are given. Row 2 (1:2) adds one to chapter 1 and row 1 (2:1) adds one to
    // chapter 2, whatever order the row list has.
    EXPECT_EQ(nuvrek::spreadHeights(layout, ab, some), (std::vector<std::int64_t>{1, 1, 0}));
    // Without a selection every row is kept, but no word is counted.
    const nuvrek::VerseSelection all = nuvrek::selectVerses(table, "");
    EXPECT_EQ(nuvrek::spreadHeights(layout, all, all.rows), (std::vector<std::int64_t>{0, 0, 0}));
}
