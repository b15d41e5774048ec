// Tests of the lines longer than a pane line reads, and of the notice about them.
#include <gtest/gtest.h>

#include "core/text/LineList.h"
#include "core/text/LongLines.h"
#include "core/text/TextLines.h"

namespace {

constexpr std::size_t paneLine = nuvrek::LineList::maxLineBytes;

}  // namespace

TEST(LongLines, CountsTheLinesAPaneLineCuts)
{
    const std::string full(paneLine, 'a');
    const std::string over(paneLine + 1, 'b');
    const std::string far(5002, 'c');
    struct Case {
        const char* name;
        std::string text;
        std::int64_t count;
        std::int64_t firstLine;
        std::size_t firstBytes;
    };
    const Case cases[] = {
        {"no text", "", 0, 0, 0},
        {"a line of exactly a pane line", full + "\r\n" + full, 0, 0, 0},
        {"one byte over", "x\r\n" + over, 1, 2, paneLine + 1},
        // Each kind of break ends a line, as a pane counts them.
        {"lone LF and lone CR breaks", "x\ny\rz\r\n" + far + "\n" + over, 2, 4, 5002},
        {"an empty line between", "\r\n\r\n" + far + "\r\n", 1, 3, 5002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nuvrek::LongLines found = nuvrek::longLinesOf(c.text);
        EXPECT_EQ(found.count, c.count);
        EXPECT_EQ(found.firstLine, c.firstLine);
        EXPECT_EQ(found.firstBytes, c.firstBytes);
        // The same lines as the pane's own: the first long one is cut there.
        if (c.firstLine > 0) {
            const nuvrek::TextLines pane(c.text);
            const auto index = static_cast<std::int32_t>(c.firstLine - 1);
            EXPECT_EQ(pane.fullLine(index).size(), c.firstBytes);
            EXPECT_EQ(pane.line(index).size(), paneLine);
        }
    }
}

TEST(LongLines, TheNoticeSaysWhoSeesTheCutAndWhoReadsTheWholeLine)
{
    const std::string far(5002, 'c');
    EXPECT_EQ(nuvrek::longLineNotice("short\r\nlines"), "");
    EXPECT_EQ(nuvrek::longLineNotice("1:1 x\r\n" + far),
              "line 2 is 5,002 bytes long: Word Count and the window's line reads see only its first 4,096 bytes; "
              "the study tables and the concordance read it whole");
    EXPECT_EQ(nuvrek::longLineNotice(far + "\r\nx\r\n" + far + "\r\n" + far),
              "3 lines are over 4,096 bytes, the first line 1 (5,002 bytes): Word Count and the window's line reads "
              "see only the first 4,096 bytes of each; the study tables and the concordance read them whole");
}
