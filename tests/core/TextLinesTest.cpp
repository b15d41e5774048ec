#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/text/TextLines.h"

using nuvrek::TextLines;

TEST(TextLines, AppendAddsABreakAfterEveryLineOfAClearedPane)
{
    TextLines pane("old report");
    pane.clear();
    EXPECT_EQ(pane.bytes(), "");
    EXPECT_EQ(pane.count(), 0);
    pane.append("one");
    pane.append("");
    pane.append("three");
    EXPECT_EQ(pane.bytes(), "one\r\n\r\nthree\r\n");
    EXPECT_EQ(pane.count(), 3);
    EXPECT_EQ(pane.line(0), "one");
    EXPECT_EQ(pane.line(1), "");
    EXPECT_EQ(pane.line(2), "three");
}

TEST(TextLines, AppendToATextWithoutFinalBreakPutsTheBreakFirst)
{
    TextLines pane("Enter the number");
    pane.append("x");
    EXPECT_EQ(pane.bytes(), "Enter the number\r\nx");
    EXPECT_EQ(pane.count(), 2);
    EXPECT_EQ(pane.line(1), "x");
}

TEST(TextLines, ALineWithBreaksTakesSeveralLines)
{
    TextLines pane;
    pane.append("Selected Text = a\r\nb");
    pane.append("c\nd\re");
    EXPECT_EQ(pane.bytes(), "Selected Text = a\r\nb\r\nc\r\nd\r\ne\r\n");
    EXPECT_EQ(pane.count(), 5);
    EXPECT_EQ(pane.line(1), "b");
    EXPECT_EQ(pane.line(4), "e");
}

TEST(TextLines, CountSkipsOnlyAFinalEmptyLine)
{
    struct Case {
        const char* name;
        const char* text;
        int count;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"one break", "\r\n", 1},
        {"two breaks", "\r\n\r\n", 2},
        {"no final break", "a\r\nb", 2},
        {"final break", "a\r\nb\r\n", 2},
        {"one line", "a", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextLines(c.text).count(), c.count);
    }
}

TEST(TextLines, LineReadsAtMost4096Bytes)
{
    const std::string longLine(5000, 'x');
    TextLines pane(longLine + "\r\nshort");
    EXPECT_EQ(pane.line(0), std::string(4096, 'x'));
    EXPECT_EQ(pane.fullLine(0), longLine);
    EXPECT_EQ(pane.line(1), "short");
    EXPECT_EQ(pane.text().size(), 5007u);
}

TEST(TextLines, LineOutsideTheListRaisesListIndexError)
{
    TextLines pane("a\r\n");
    EXPECT_THROW(pane.line(1), nuvrek::EStringListError);
    try {
        pane.line(-1);
        FAIL();
    } catch (const nuvrek::EStringListError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (-1)");
    }
}

TEST(TextLines, SetTextStoresEveryBreakAsCrLf)
{
    TextLines pane("a\nb\rc\n\rd");
    EXPECT_EQ(pane.bytes(), "a\r\nb\r\nc\r\n\r\nd");
    EXPECT_EQ(pane.count(), 5);
}

TEST(TextLines, AppendingAPieceOfItsOwnTextCopiesItFirst)
{
    TextLines pane(std::string(100, 'x') + "\r\n");
    pane.append(pane.fullLine(0));
    EXPECT_EQ(pane.bytes(), std::string(100, 'x') + "\r\n" + std::string(100, 'x') + "\r\n");
}
