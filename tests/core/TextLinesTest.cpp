// Tests of the in-memory pane TextLines: its lines and breaks, and the ways of appending to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/text/LineStarts.h"
#include "core/text/TextLines.h"

using nuvrek::TextLines;

TEST(TextLines, AppendAddsABreakAfterEveryLineOfAClearedPane)
{
    TextLines pane("old report");
    // A cleared pane has no text at all, so each append adds its line followed by CRLF. The empty
    // line still gets its own break, which gives three lines in "one\r\n\r\nthree\r\n".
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
    // The pane's text does not end with a break, so the break goes before "x" and none goes after
    // it. "x" becomes the second line, still without a break of its own.
    pane.append("x");
    EXPECT_EQ(pane.bytes(), "Enter the number\r\nx");
    EXPECT_EQ(pane.count(), 2);
    EXPECT_EQ(pane.line(1), "x");
}

TEST(TextLines, ALineWithBreaksTakesSeveralLines)
{
    TextLines pane;
    // Breaks inside an appended line each become CRLF, and one more break follows the line:
    // "a\r\nb" gives two lines and "c\nd\re" gives three, five in all.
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
    // Only the empty text after the last break goes uncounted. "\r\n\r\n" therefore holds two
    // lines, and "a" holds one though it has no break.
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
    // The cut to 4096 bytes happens only when a line is read. The stored text keeps all 5000 bytes
    // plus CRLF plus "short": 5000 + 2 + 5 = 5007.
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
        // The message carries the index as it was asked for, negative included.
        pane.line(-1);
        FAIL();
    } catch (const nuvrek::EStringListError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (-1)");
    }
}

TEST(TextLines, SetTextStoresEveryBreakAsCrLf)
{
    // LF followed by CR is two breaks, so "c\n\rd" gives c, an empty line and d: five lines a, b,
    // c, "", d.
    TextLines pane("a\nb\rc\n\rd");
    EXPECT_EQ(pane.bytes(), "a\r\nb\r\nc\r\n\r\nd");
    EXPECT_EQ(pane.count(), 5);
}

TEST(TextLines, AppendingAPieceOfItsOwnTextCopiesItFirst)
{
    TextLines pane(std::string(100, 'x') + "\r\n");
    // The line appended is read from the pane's own text, which this append grows; the expected
    // bytes show it arrives whole, 100 bytes twice.
    pane.append(pane.fullLine(0));
    EXPECT_EQ(pane.bytes(), std::string(100, 'x') + "\r\n" + std::string(100, 'x') + "\r\n");
}

namespace {

// A line list with only what every list must have: the calls that may be
// done faster are left to LineList's own defaults.
class PlainLines final : public nuvrek::LineList {
public:
    // Only the five calls every list must have are forwarded to the TextLines held inside. Every
    // other LineList call made through a PlainLines runs LineList's own code.
    explicit PlainLines(std::string_view start) : lines_(start) {}
    void clear() override { lines_.clear(); }
    void append(std::string_view line) override { lines_.append(line); }
    std::int32_t count() const override { return lines_.count(); }
    nuvrek::Text line(std::int32_t i) const override { return lines_.line(i); }
    nuvrek::Text text() const override { return lines_.text(); }

private:
    TextLines lines_;
};

// Runs `steps` on a TextLines and on the defaults, from the same text.
template <typename Steps>
void expectTheSameBytes(std::string_view start, Steps&& steps)
{
    TextLines fast(start);
    PlainLines plain(start);
    // Both lists are reached through LineList&, so `fast` runs TextLines' own versions of the
    // calls and `plain` runs the defaults.
    steps(static_cast<nuvrek::LineList&>(fast));
    steps(static_cast<nuvrek::LineList&>(plain));
    EXPECT_EQ(fast.bytes(), plain.text());
    EXPECT_EQ(fast.count(), plain.count());
    for (std::int32_t i = 0; i < fast.count(); ++i) {
        nuvrek::Text scratch;
        // lineView is checked on both lists against plain's line, with a scratch text it may fill.
        EXPECT_EQ(fast.lineView(i, scratch), plain.line(i));
        EXPECT_EQ(plain.lineView(i, scratch), plain.line(i));
    }
}

}  // namespace

TEST(TextLines, TheFasterCallsLeaveWhatTheirDefaultsLeave)
{
    // Starts: empty, one line with its break, one line without, and two lines with no final break.
    for (const std::string start : {"", "ab\r\n", "ab", "ab\r\ncd"}) {
        SCOPED_TRACE(start);
        expectTheSameBytes(start, [](nuvrek::LineList& list) {
            list.reserveMore(100, 4);
            // The CR ending one piece and the LF starting a later one meet only across an empty
            // piece; both lists must read the pieces' breaks alike.
            list.appendJoined({"Selected Text = ", "a\nb\rc\r\nd"});
            list.appendJoined({});
            list.appendJoined({"ends with CR\r", "", "\nstarts with LF"});
            // The written line holds an LF inside and ends with a lone CR.
            list.appendWritten([](auto& out) {
                out.put("xy\n");
                out.put('z');
                out.put('\r');
            });
            list.appendWritten([](auto&) {});
            list.appendWritten([](auto& out) { out.put("abc"); });
        });
    }
}

// A line is counted by one run of its writing code and written by another;
// a writing run that puts more bytes than were counted is stopped at the
// room it was given, and one that puts fewer is refused as well.
TEST(TextLines, ALineWrittenOtherThanItWasCountedAddsNothing)
{
    struct Case {
        const char* name;
        std::ptrdiff_t extra;
    };
    const Case cases[] = {{"one byte more", 1}, {"a megabyte more", 1 << 20}, {"one byte fewer", -1}, {"none", -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLines fast("kept");
        PlainLines plain("kept");
        for (nuvrek::LineList* list : {static_cast<nuvrek::LineList*>(&fast), static_cast<nuvrek::LineList*>(&plain)}) {
            int runs = 0;
            EXPECT_THROW(list->appendWritten([&](auto& out) {
                // The first run is the count and puts 10 bytes; every later run puts 10 + extra,
                // so "one byte more" writes 11 against 10 counted, and "none" writes 0.
                const std::ptrdiff_t size = 10 + (runs++ == 0 ? 0 : c.extra);
                for (std::ptrdiff_t i = 0; i < size; ++i)
                    out.put('x');
            }),
                         std::logic_error);
            // The failed append leaves the text as it was, with no line and no break added.
            EXPECT_EQ(list->text(), "kept");
            EXPECT_EQ(list->count(), 1);
        }
    }
}

TEST(LineWriter, NothingIsWrittenPastTheRoomItWasGiven)
{
    std::string buffer(8, '#');
    {
        // The writer is given 4 of the buffer's 8 bytes; the '#' after them show whether anything
        // went past.
        nuvrek::LineWriter out(buffer.data(), 4);
        out.put("abc");
        // "de" would need bytes 4 and 5 of 4; the later 'd' landing at byte 4 shows this put wrote
        // nothing.
        EXPECT_THROW(out.put("de"), std::logic_error);
        out.put('d');
        EXPECT_THROW(out.put('e'), std::logic_error);
        out.finish();
    }
    EXPECT_EQ(buffer, "abcd####");
    nuvrek::LineWriter out(buffer.data(), 4);
    out.put("xyz");
    // Three bytes were put into room for four: finishing with room left over is refused too.
    EXPECT_THROW(out.finish(), std::logic_error);
}

TEST(TextLines, AppendingLinesOfAnotherListLeavesWhatItsDefaultLeaves)
{
    // Lines cut at 4096 bytes, empty lines, a last line without its break.
    const TextLines source("first\r\n\r\n" + std::string(5000, 'x') + "\r\nlast");
    const std::vector<std::int32_t> lines = {3, 0, 1, 2, 1, 3};
    for (const std::string start : {"", "ab\r\n", "ab", "ab\r\ncd"}) {
        SCOPED_TRACE(start);
        expectTheSameBytes(start, [&](nuvrek::LineList& list) {
            list.appendLinesOf(source, lines);
            list.appendLinesOf(source, {});
            list.append("between");
            list.appendLinesOf(source, lines);
            // A list's own lines, read as they were before the first is added.
            const std::vector<std::int32_t> own = {0, 0, 1};
            // The list appends from itself, and the indices must pick its lines as they stood
            // before this call added any.
            list.appendLinesOf(list, own);
        });
    }
}

TEST(TextLines, MayAliasOnlyViewsIntoItsOwnRoom)
{
    TextLines pane("some text\r\nmore");
    const std::string other = "some text";
    EXPECT_TRUE(pane.mayAlias(pane.bytes()));
    // A view of three bytes starting at offset 5 lies inside the pane's room, while equal bytes
    // held elsewhere and an empty view do not.
    EXPECT_TRUE(pane.mayAlias(std::string_view(pane.bytes()).substr(5, 3)));
    EXPECT_FALSE(pane.mayAlias(other));
    EXPECT_FALSE(pane.mayAlias(std::string_view()));
}

TEST(TextLines, AReportInputCopiesOnlyAViewIntoThePane)
{
    TextLines pane("inside");
    const std::string outside = "outside";
    const nuvrek::ReportInput fromPane(pane.bytes(), pane);
    const nuvrek::ReportInput fromElsewhere(outside, pane);
    // Clearing and rewriting the pane shows which input holds its own copy: the view into the pane
    // still reads "inside", and the outside one keeps the data pointer it was given.
    pane.clear();
    pane.append("written over");
    EXPECT_EQ(fromPane.view(), "inside");
    EXPECT_EQ(fromElsewhere.view().data(), outside.data());
}

TEST(TextLines, BreaksChangedInPlaceAreTheBreaksOfACopy)
{
    // Runs of mixed CR and LF check that the in-place change gives the same text as the copy.
    for (const std::string text : {"", "a", "\r", "\n", "\r\n", "\n\r", "a\nb\rc\r\nd", "\r\r\n\n", "ab\n\n\r\r"}) {
        SCOPED_TRACE(text);
        std::string inPlace = text;
        nuvrek::makeCrLfBreaks(inPlace);
        EXPECT_EQ(inPlace, nuvrek::normalizeLineBreaks(text));
    }
}

// A text's line index keeps offsets past 4 GiB, and lines that pass several
// multiples of it at once, as they were given.
TEST(LineStarts, OffsetsPastFourGibibytesReadBackWhole)
{
    constexpr std::size_t gib4 = std::size_t{1} << 32;
    // The offsets sit at and around multiples of 2^32, up to 7 × 2^32; reading each back unchanged
    // shows none lost its high bits.
    const std::vector<std::size_t> starts = {0, 7, gib4 - 1, gib4, gib4 + 5, 3 * gib4 + 2, 3 * gib4 + 9, 7 * gib4};
    nuvrek::LineStarts index;
    for (const std::size_t start : starts)
        index.push_back(start);
    ASSERT_EQ(index.size(), starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_EQ(index[i], starts[i]) << "line " << i;
}
