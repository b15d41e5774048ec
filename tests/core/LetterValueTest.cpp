// Tests of the letter table, the letters' values, and the value report Nuvrekyaz.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Arabic.h"
#include "ReportPane.h"
#include "core/letters/LetterTable.h"
#include "core/letters/LetterValue.h"
#include "core/text/TextLines.h"

using namespace arabic;
using nuvrek::Nuvrek;

namespace {

// Checks the 45-entry letter table, then Nuvrek, the sum of a text's letter values held in an
// int32 that wraps, then the report Nuvrekyaz writes. The report echoes the selection after
// 'Selected Text = ', then writes 'Nuvrek = total = ' followed by one 'letter:value' term per kept
// character, joined by ' + ' and walked from the selection's last character back to its first.
// Digits, colons, spaces and line breaks leave no term. Marks, tatweel, Latin letters and full
// stops each appear with 0.
std::string valueReport(const std::string& selection)
{
    return reportPaneAfter([&](nuvrek::LineList& pane) { nuvrek::Nuvrekyaz(selection, pane); });
}

}  // namespace

// Every entry must be one byte, and joined they must equal a strictly rising run, so the table is
// in byte order with no repeats. Fatha's byte is in the table yet has no counted index (-1), so
// the table holds more entries than are counted.
TEST(LetterTable, FortyFiveEntriesInByteOrder)
{
    const std::string expected =
        "\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA\xDB"
        "\xDC\xDD\xDE\xDF\xE1\xE3\xE4\xE5\xE6\xEC\xED\xF0\xF1\xF2\xF3\xF5\xF6\xF8\xFA";
    std::string entries;
    for (int i = 0; i < nuvrek::letterTableSize; ++i) {
        ASSERT_EQ(nuvrek::letterTableEntry(i).size(), 1u);
        entries += nuvrek::letterTableEntry(i);
    }
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(nuvrek::letterTableEntry(26), tatweel);
    EXPECT_EQ(nuvrek::countedLetterIndex(0xDC), 26);
    EXPECT_EQ(nuvrek::countedLetterIndex(0xF3), -1);  // fatha is a mark
}

// Hamza forms are all worth 1, teh marbuta is worth as much as teh, alef maksura is worth as much
// as yeh, and anything that is not a counted letter is worth 0.
TEST(LetterValue, ValuesThatAreEasyToGetWrong)
{
    struct Case {
        const char* name;
        std::string letter;
        std::int32_t value;
    };
    const Case cases[] = {
        {"hamza", hamza, 1},
        {"alef with madda", alefMadda, 1},
        {"waw with hamza", wawHamza, 1},
        {"yeh with hamza", yehHamza, 1},
        {"teh marbuta", tehMarbuta, 400},
        {"teh", teh, 400},
        {"alef maksura", alefMaksura, 10},
        {"ghain", ghain, 1000},
        {"tatweel", tatweel, 0},
        {"fatha", fatha, 0},
        {"shadda", shadda, 0},
        {"latin letter", "A", 0},
        {"full stop", ".", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Nuvrek(c.letter), c.value);
    }
}

// 168 is beh 2 + seen 60 + meem 40 + alef 1 + lam 30 + lam 30 + heh 5, the same values the worked
// report shows; a fatha between beh and seen adds nothing, leaving 62.
TEST(LetterValue, KnownPhrases)
{
    EXPECT_EQ(Nuvrek(bism + " " + allah), 168);
    const std::string rahman = alef + lam + reh + hah + meem + noon;
    const std::string rahim = alef + lam + reh + hah + yeh + meem;
    EXPECT_EQ(Nuvrek(bism + " " + allah + " " + rahman + " " + rahim), 786);
    EXPECT_EQ(Nuvrek(beh + fatha + seen), 62);
    EXPECT_EQ(Nuvrek("12:3 \r\n"), 0);
    EXPECT_EQ(Nuvrek(""), 0);
}

// Wrapped into int32, 2,147,484,000 − 2^32 = −2,147,483,296, which is the minimum plus 352.
TEST(LetterValue, TheSumWrapsPast2To31)
{
    // 2,147,484 ghains are worth 2,147,484,000, which is 2^31 + 352 and wraps.
    const std::string ghains(2147484, '\xDB');
    EXPECT_EQ(Nuvrek(ghains), std::numeric_limits<std::int32_t>::min() + 352);
}

// The terms run from heh back to beh, the reverse of the selection, and the space between the
// words leaves no term.
TEST(ValueReport, WorkedExampleByteForByte)
{
    const std::string selection = bism + " " + allah;
    EXPECT_EQ(valueReport(selection),
              "Selected Text = " + selection + "\r\n"
              "Nuvrek = 168 = " + heh + ":5 + " + lam + ":30 + " + lam + ":30 + " + alef + ":1 + " + meem + ":40 + "
                  + seen + ":60 + " + beh + ":2\r\n");
}

TEST(ValueReport, EmptyAndWhollyRemovableSelections)
{
    EXPECT_EQ(valueReport(""), "Selected Text = \r\nNuvrek = 0 = \r\n");
    // Every byte of '1:2 3' is dropped, so the total is 0 and nothing follows '= '.
    EXPECT_EQ(valueReport("1:2 3"), "Selected Text = 1:2 3\r\nNuvrek = 0 = \r\n");
}

TEST(ValueReport, MarksAndOtherSignsShowWithZero)
{
    EXPECT_EQ(valueReport(beh), "Selected Text = " + beh + "\r\nNuvrek = 2 = " + beh + ":2\r\n");
    EXPECT_EQ(valueReport(beh + fatha + seen), "Selected Text = " + beh + fatha + seen + "\r\nNuvrek = 62 = " + seen
                                                   + ":60 + " + fatha + ":0 + " + beh + ":2\r\n");
    EXPECT_EQ(valueReport(tatweel + "A."),
              "Selected Text = " + tatweel + "A.\r\nNuvrek = 0 = .:0 + A:0 + " + tatweel + ":0\r\n");
}

TEST(ValueReport, AMultiLineSelectionRunsOverSeveralLines)
{
    // The echoed selection keeps its CRLF, while the sum line gives it no term.
    EXPECT_EQ(valueReport(beh + "\r\n" + seen),
              "Selected Text = " + beh + "\r\n" + seen + "\r\nNuvrek = 62 = " + seen + ":60 + " + beh + ":2\r\n");
}
