// Tests of the mirror series against its worked example and a step-by-step series.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "PaneRun.h"
#include "StepByStepMirrorSeries.h"
#include "core/numbers/MirrorSeries.h"
#include "core/text/DecimalForm.h"

namespace {

// Runs PelvunSeries on a fresh pane through runOnPane. The PaneRun holds the pane's text and the
// message of any error that stopped the series, empty when there is none, so a case can expect
// both a partial pane and an error.
PaneRun series(const std::string& number)
{
    return runOnPane([&](nuvrek::TextLines& pane) { nuvrek::PelvunSeries(number, pane); });
}

// The same wrapper around stepByStepPelvunSeries, so each input can go through both series and
// their PaneRuns can be compared whole.
PaneRun stepByStep(const std::string& number)
{
    return runOnPane([&](nuvrek::TextLines& pane) { stepByStepPelvunSeries(number, pane); });
}

// The message expected when an item is not a valid integer. text is the item exactly as it stood
// between separators, so a tab or a quote inside it stays.
std::string invalid(const std::string& text)
{
    return "EConvertError: '" + text + "' is not a valid integer value";
}

// The pane for the items 1, 5 and 20. Its first step lists 2 × 10 − v for each item v, from the
// last back: 20 gives 0, 5 gives 15 and 1 gives 19, each followed by a dash.
const std::string workedExample = "Center Number = 10\r\n1.Step = 0-15-19-\r\n2.Step = 59 43 664\r\n";

}  // namespace

TEST(MirrorSeries, WorkedExample)
{
    EXPECT_EQ(series("1 5 20"), (PaneRun{workedExample, ""}));
}

TEST(MirrorSeries, EdgeCases)
{
    struct Case {
        const char* name;
        std::string number;
        PaneRun expected;
    };
    // In these expectations a reflection that is itself an item is left out. For 3 11 17 around
    // 10, the reflections 17 and 3 are items, so only 9 stays; a list whose reflections are all
    // items leaves the first step empty. A failing case keeps in the pane whatever was written
    // before the error.
    const Case cases[] = {
        {"on three lines", "1\r\n5\r\n20", {workedExample, ""}},
        {"leading zeros and hex", "01 5 $14", {workedExample, ""}},
        {"even sum", "1 2 3 10", {"Center Number = 5\r\n1.Step = 0-7-8-9-\r\n", ""}},
        {"odd sum rounds half to even", "20 27", {"Center Number = 14\r\n1.Step = 1-8-\r\n", ""}},
        {"one reflection kept", "3 11 17", {"Center Number = 10\r\n1.Step = 9-\r\n", ""}},
        {"a repeated value repeats its entry", "3 3 8", {"Center Number = 4\r\n1.Step = 0-5-5-\r\n", ""}},
        {"one item", "7", {"Center Number = 7\r\n1.Step = \r\n", ""}},
        {"reflections all present", "-3 5", {"Center Number = 1\r\n1.Step = \r\n", ""}},
        {"negative two-character reflection", "20 25", {"Center Number = 12\r\n1.Step = -1-4-\r\n", invalid("-")}},
        {"empty", "", {"", "EStringListError: List index out of bounds (0)"}},
        {"spaces and line breaks only", "  \r\n \n\r  ", {"", "EStringListError: List index out of bounds (0)"}},
        {"start-up text", "Enter the number", {"", invalid("Enter")}},
        {"decimal fraction", "1 2.5 3", {"", invalid("2.5")}},
        {"tab does not separate", "1\t2", {"", invalid("1\t2")}},
        // Which bad item the error names.
        {"bad item 0 first", "abc 1 def", {"", invalid("abc")}},
        {"then the bad last item", "1 abc def", {"", invalid("def")}},
        {"then the first bad item", "1 abc def 2", {"", invalid("abc")}},
        {"out of the 32-bit range", "1 2147483648 3", {"", invalid("2147483648")}},
        {"quoted item", "1 \"2 3\" 4", {"", invalid("\"2 3\"")}},
        {"text ends at nul", std::string("1 5 20\0 x", 9), {workedExample, ""}},
        // Arithmetic that wraps in 32 bits.
        {"sum wraps to an even value", "2147483647 1", {"Center Number = -1073741824\r\n1.Step = \r\n", ""}},
        {"reflection wraps", "2147483647 2147483647", {"Center Number = -1\r\n1.Step = \r\n", ""}},
        {"smallest and largest", "-2147483648 2147483647", {"Center Number = 1073741824\r\n1.Step = 1-0-\r\n", ""}},
        // The digit string.
        {"digit string of zeros",
         "0 90 80 70 60 100",
         {"Center Number = 50\r\n1.Step = 40-30-20-10-\r\n2.Step = 0000 -10 612\r\n", ""}},
        {"leading zeros do not count against the digit string",
         "0 85 90 90 90 90 90 90 90 90 90 90 90 100",
         {"Center Number = 50\r\n1.Step = 10-10-10-10-10-10-10-10-10-10-10-15-\r\n"
          "2.Step = 000000000005 -12 610\r\n",
          ""}},
        {"digit string too large",
         "0 11 11 11 11 11 11 11 11 11 11 100",
         {"Center Number = 50\r\n1.Step = 89-89-89-89-89-89-89-89-89-89-\r\n", invalid("9999999999")}},
        {"negative v", "9 -20 -11", {"Center Number = -1\r\n1.Step = 18-\r\n2.Step = 8 -1 621\r\n", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(series(c.number), c.expected);
        // Each case is checked against the step-by-step series too, so that series is held to the
        // worked expectations and not only to the fast one.
        EXPECT_EQ(stepByStep(c.number), c.expected);
    }
}

TEST(MirrorSeries, MatchesTheStepByStepSeriesOnGeneratedLists)
{
    // The fixed seed draws the same lists on every run, so a failure traced by its input string
    // can be repeated.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> count(1, 30);
    const std::string gaps[] = {" ", "  ", "\r\n", " \r\n ", "\n", "\r"};
    for (int run = 0; run < 3000; ++run) {
        // Small ranges make reflections meet the values; some lists sit at
        // the ends of the 32-bit range so that the arithmetic wraps.
        const int shape = percent(random);
        // One list in ten sits near 2147483647, one in ten near -2147483648, and the rest lie
        // within 60 of 0.
        const std::int64_t base = shape < 10 ? 2147483600 : shape < 20 ? -2147483600 : 0;
        std::uniform_int_distribution<std::int64_t> value(base - 60, base + 60);
        std::string number = percent(random) < 20 ? " " : "";
        for (int k = count(random); k > 0; --k) {
            std::int64_t v = value(random);
            // Near the top, base + 60 passes 2147483647, so such draws are pulled back to base.
            // Every item then stays a 32-bit value unless it is written badly on purpose.
            if (v > 2147483647 || v < -2147483648LL)
                v = base;
            const int notation = percent(random);
            // Out of 100: 5 items get a $ prefix on the decimal digits of the low byte, 5 get a
            // zero-padded magnitude that drops the sign, 3 get an explicit plus, 1 is the bad item
            // 1x, and the rest are plain decimal.
            if (notation < 5)
                number.append("$").append(std::to_string(v & 0xFF));  // read as hex digits, small
            else if (notation < 10)
                number.append("00").append(std::to_string(v < 0 ? -v : v));
            else if (notation < 13)
                number.append("+").append(nuvrek::decimalForm(v));
            else if (notation < 14)
                number += "1x";  // a bad item now and then
            else
                number += nuvrek::decimalForm(v);
            // Every item, the last included, is followed by one of the six gaps, so a list can end
            // in a separator and can mix CR, LF and CRLF.
            number += gaps[static_cast<std::size_t>(percent(random)) % std::size(gaps)];
        }
        SCOPED_TRACE(::testing::PrintToString(number));
        // The two PaneRuns must match in the pane and in the error message alike.
        EXPECT_EQ(series(number), stepByStep(number));
    }
}

TEST(MirrorSeries, AnyBytesGiveTheSameAsTheStepByStepSeries)
{
    std::mt19937 random(12);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> length(0, 24);
    const std::string likely = " \r\n-+$x0123456789";
    for (int run = 0; run < 3000; ++run) {
        std::string number;
        for (int k = length(random); k > 0; --k) {
            // Draws below 220 pick from the likely characters and the rest become raw bytes 220 to
            // 255, so most strings are near-valid lists with an odd high byte.
            const int b = anyByte(random);
            number += b < 220 ? likely[static_cast<std::size_t>(b) % likely.size()] : static_cast<char>(b);
        }
        SCOPED_TRACE(::testing::PrintToString(number));
        EXPECT_EQ(series(number), stepByStep(number));
    }
}

TEST(MirrorSeries, ManyItemsMatchTheStepByStepSeries)
{
    // Two-digit reflections of a long list make a long digit string and a
    // long first step.
    std::mt19937 random(13);
    std::uniform_int_distribution<int> value(-40, 140);
    std::string number;
    for (int k = 0; k < 2000; ++k)
        number += std::to_string(value(random)) + (k % 10 == 9 ? "\r\n" : " ");
    const PaneRun fast = series(number);
    EXPECT_EQ(fast, stepByStep(number));
    // The pane must not be empty, so the match cannot come from two runs that both stopped before
    // writing anything.
    EXPECT_NE(fast.pane, "");
}
