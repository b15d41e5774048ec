// Tests of the chapter rows summed from the selected verses.
#include <gtest/gtest.h>

#include "core/study/ChapterTable.h"
#include "core/text/TextLines.h"

namespace {

// The counts of one ChapterRow, its nested figures included, in a flat struct with a defaulted ==,
// so that a whole list of rows compares in one EXPECT_EQ.
struct ChapterSums {
    std::string chapter;
    std::int64_t verses, words, letters, counted, value, tokens;
    bool operator==(const ChapterSums&) const = default;
};

std::vector<ChapterSums> sums(const std::vector<nuvrek::ChapterRow>& rows)
{
    std::vector<ChapterSums> out;
    for (const auto& row : rows)
        out.push_back({row.chapter, row.verses, row.words, row.figures.letters, row.figures.counted, row.figures.value,
                       row.tokens});
    return out;
}

}  // namespace

TEST(ChapterRows, SumTheSelectedVersesOfEachChapterInOrderOfFirstAppearance)
{
    // Latin letters are letters worth nothing, so only the counts move.
    const nuvrek::VerseTable table = nuvrek::buildVerseTable(
        nuvrek::TextLines("2:1 ab c\r\n1:1 ab\r\nno reference ab\r\n2|2|abc\r\n02:3 ab\r\n1:2 x"));
    struct Case {
        const char* name;
        std::string selection;
        std::vector<ChapterSums> expected;
    };
    // Rows keep each chapter name as written: 2:1 and 2|2| share chapter 2, 02:3 makes a chapter
    // 02 of its own, and the line with no reference falls under the empty name. With selection ab,
    // chapter 2's tokens are 2, one in ab c and one in abc, and 1:2, which holds no ab, drops out
    // of chapter 1.
    const Case cases[] = {
        {"every verse",
         "",
         {{"2", 2, 3, 6, 0, 0, 0}, {"1", 2, 2, 3, 0, 0, 0}, {"", 1, 3, 13, 0, 0, 0}, {"02", 1, 1, 2, 0, 0, 0}}},
        {"the verses holding a selection",
         "ab",
         {{"2", 2, 3, 6, 0, 0, 2}, {"1", 1, 1, 2, 0, 0, 1}, {"", 1, 3, 13, 0, 0, 1}, {"02", 1, 1, 2, 0, 0, 1}}},
        {"a selection that leaves chapters out", "x", {{"1", 1, 1, 1, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sums(nuvrek::chapterRows(table, nuvrek::selectVerses(table, c.selection))), c.expected);
    }
}
