// Tests of the two cleanings, Temizle and Temizle2.
#include <gtest/gtest.h>

#include "Arabic.h"
#include "core/letters/Cleaning.h"

using namespace arabic;
using nuvrek::Temizle;
using nuvrek::Temizle2;

TEST(Cleaning, EachByteOfTheTable)
{
    struct Case {
        const char* name;
        std::string input;
        std::string letterLevel;
        std::string wordLevel;
    };
    // Temizle drops space, digits, colon, CR and LF. Temizle2 drops only digits and colon and
    // turns CR and LF into a space each, which is why a CRLF leaves two spaces.
    const Case cases[] = {
        {"space", " ", "", " "},
        {"digits", "0123456789", "", ""},
        {"colon", ":", "", ""},
        {"carriage return", "\r", "", " "},
        {"line feed", "\n", "", " "},
        {"crlf becomes two spaces", "a\r\nb", "ab", "a  b"},
        {"tab, full stop, comma, brackets, latin", "\t.,()Ab", "\t.,()Ab", "\t.,()Ab"},
        {"arabic comma, tatweel, marks", "\xA1" + tatweel + fatha + shadda, "\xA1" + tatweel + fatha + shadda,
         "\xA1" + tatweel + fatha + shadda},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Temizle(c.input), c.letterLevel);
        EXPECT_EQ(Temizle2(c.input), c.wordLevel);
    }
}

TEST(Cleaning, AVerseWithItsNumber)
{
    const std::string verse = "1:1 " + bism + " " + allah;
    EXPECT_EQ(Temizle(verse), bism + allah);
    // Temizle2 removes the verse number and its colon but keeps the space after them, hence the
    // leading space.
    EXPECT_EQ(Temizle2(verse), " " + bism + " " + allah);
}

TEST(Cleaning, CleaningTwiceChangesNothing)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Temizle(Temizle(all)), Temizle(all));
    EXPECT_EQ(Temizle2(Temizle2(all)), Temizle2(all));
    // Over all 256 bytes, Temizle loses 14 (ten digits, colon, space, CR, LF). Temizle2 loses 11
    // (ten digits and colon), because its CR and LF become spaces and keep the length.
    EXPECT_EQ(Temizle(all).size(), 256u - 14u);
    EXPECT_EQ(Temizle2(all).size(), 256u - 11u);
}

TEST(Cleaning, HoldsDigitOrColonIsWhetherTemizle2DeletesAByte)
{
    // Every byte alone, at every place of a text across the blocks of 255
    // bytes it is counted in, among bytes Temizle2 keeps.
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const bool deleted = Temizle2(std::string(1, byte)).empty();
        for (const std::size_t at : {0, 1, 254, 255, 256, 600}) {
            // A text of 601 bytes of a, with the byte being tried put at the start, at the end, or
            // on either side of the first block's edge.
            std::string text(601, 'a');
            text[at] = byte;
            ASSERT_EQ(nuvrek::holdsDigitOrColon(text), deleted) << "byte " << b << " at " << at;
        }
    }
    EXPECT_FALSE(nuvrek::holdsDigitOrColon(""));
}
