// The line break rule of core/text/Text.h and the changes of breaks built on it.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST(Text, BreaksAreFoundWhereverTheyFallInALongLine)
{
    // The search looks at eight bytes at a time: a break is placed at every
    // offset of lines of up to 40 bytes, among bytes one bit away from CR and
    // LF, and the breaks must be those a byte-by-byte reading finds.
    const std::string filler = "a\x0B\x0C\x0E\x8A\x8D\x09\xFF\x1A\x2D";
    for (const std::string breakBytes : {"\r\n", "\n", "\r", "\n\r"}) {
        for (std::size_t size = 0; size <= 40; ++size) {
            for (std::size_t at = 0; at <= size; ++at) {
                std::string text;
                for (std::size_t k = 0; k < size; ++k)
                    text += filler[(k * 7 + size) % filler.size()];
                text.insert(at, breakBytes);
                SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(text));
                std::vector<std::pair<std::size_t, std::size_t>> expected;
                for (std::size_t i = 0; i < text.size(); ++i) {
                    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                        expected.emplace_back(i, i + 2), ++i;
                    else if (text[i] == '\r' || text[i] == '\n')
                        expected.emplace_back(i, i + 1);
                }
                std::vector<std::pair<std::size_t, std::size_t>> found;
                for (auto b = nuvrek::nextLineBreak(text, 0); b.found(); b = nuvrek::nextLineBreak(text, b.next))
                    found.emplace_back(b.end, b.next);
                ASSERT_EQ(found, expected);
                std::string appended;
                nuvrek::appendWithCrLfBreaks(appended, text);
                ASSERT_EQ(appended, nuvrek::normalizeLineBreaks(text));
                ASSERT_EQ(nuvrek::sizeWithCrLfBreaks(text), appended.size());
            }
        }
    }
}

TEST(Text, CountOfCountsEveryOccurrenceAcrossItsBlocks)
{
    // Counted in blocks of 255 bytes: sizes around the blocks' edges, and a
    // text made of the byte alone, whose every block is full.
    for (const std::size_t size : {0, 1, 254, 255, 256, 509, 510, 511, 4096}) {
        std::string text(size, '\n');
        EXPECT_EQ(nuvrek::countOf(text, '\n'), size);
        for (std::size_t k = 0; k < size; ++k)
            text[k] = (k % 3 == 0) ? '\n' : static_cast<char>(k);
        EXPECT_EQ(nuvrek::countOf(text, '\n'), static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    }
}
