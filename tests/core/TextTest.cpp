// The line break rule of core/text/Text.h and the changes of breaks built on it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/text/Text.h"

namespace {

struct BreakCase {
    const char* name;
    std::string text;
    // Each break as (end, next), in order.
    std::vector<std::pair<std::size_t, std::size_t>> breaks;
    std::string crLfText;
};

const BreakCase breakCases[] = {
    {"none", "abc", {}, "abc"},
    {"empty", "", {}, ""},
    {"cr lf", "a\r\nb", {{1, 3}}, "a\r\nb"},
    {"lf", "a\nb", {{1, 2}}, "a\r\nb"},
    {"cr", "a\rb", {{1, 2}}, "a\r\nb"},
    {"cr then cr lf", "a\r\r\nb", {{1, 2}, {2, 4}}, "a\r\n\r\nb"},
    {"lf then cr is two", "a\n\rb", {{1, 2}, {2, 3}}, "a\r\n\r\nb"},
    {"trailing cr lf", "ab\r\n", {{2, 4}}, "ab\r\n"},
    {"trailing cr", "ab\r", {{2, 3}}, "ab\r\n"},
    {"breaks only", "\n\r\n\r", {{0, 1}, {1, 3}, {3, 4}}, "\r\n\r\n\r\n"},
};

}  // namespace

TEST(Text, EveryBreakIsFoundOnceAndBecomesCrLf)
{
    for (const BreakCase& c : breakCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::size_t, std::size_t>> found;
        nuvrek::LineBreak lineBreak = nuvrek::nextLineBreak(c.text, 0);
        for (; lineBreak.found(); lineBreak = nuvrek::nextLineBreak(c.text, lineBreak.next))
            found.emplace_back(lineBreak.end, lineBreak.next);
        EXPECT_EQ(found, c.breaks);
        EXPECT_EQ(lineBreak.end, c.text.size());
        EXPECT_EQ(lineBreak.next, c.text.size());

        EXPECT_EQ(nuvrek::normalizeLineBreaks(c.text), c.crLfText);
        EXPECT_EQ(nuvrek::sizeWithCrLfBreaks(c.text), c.crLfText.size());
        std::string inPlace = c.text;
        nuvrek::makeCrLfBreaks(inPlace);
        EXPECT_EQ(inPlace, c.crLfText);
        std::string appended = "x\n";
        nuvrek::appendWithCrLfBreaks(appended, c.text);
        EXPECT_EQ(appended, "x\n" + c.crLfText);
    }
}
