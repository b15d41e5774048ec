// Tests of reading a values file: the rows it takes, the letters it leaves at 0, and each fault named by its line.
#include <gtest/gtest.h>

#include <string>

#include "core/letters/LetterTable.h"
#include "tables/ValuesFile.h"

namespace {

// UTF-8 of the letters the rows name.
const std::string beh = "\xD8\xA8";
const std::string teh = "\xD8\xAA";
const std::string tatweel = "\xD9\x80";
const std::string keheh = "\xDA\xA9";  // a letter of the code page, not a counted one

// Finds the slot of a code-page byte among the counted letters with countedLetterIndex and reads
// the value there.
std::int32_t valueOf(const nuvrek::LetterValues& values, unsigned char byte)
{
    return values[static_cast<std::size_t>(nuvrek::countedLetterIndex(byte))];
}

// Returns the error's message, or an empty text when parsing succeeds.
std::string faultOf(const std::string& text)
{
    try {
        nuvrek::tables::parseValuesFile(text, "my.csv");
    } catch (const nuvrek::tables::ValuesFileError& error) {
        return error.what();
    }
    return "";
}

}  // namespace

// Three rows are read past a byte-order mark, the heading, CR LF, a blank line and a last line
// with no line break, and the value may reach 2147483647; exactly three slots end up non-zero; an
// empty text is no fault here and gives a table of zeros.
TEST(ValuesFile, TakesItsRowsAndLeavesEveryOtherLetterAt0)
{
    // A byte-order mark, the heading, CR LF, a blank line, the largest value.
    const std::string text =
        "\xEF\xBB\xBFletter,value\r\n" + beh + ",7\r\n\r\n" + teh + ",2147483647\n" + tatweel + ",9";
    const nuvrek::LetterValues values = nuvrek::tables::parseValuesFile(text, "my.csv");
    EXPECT_EQ(valueOf(values, 0xC8), 7);
    EXPECT_EQ(valueOf(values, 0xCA), 2147483647);
    EXPECT_EQ(valueOf(values, 0xDC), 9);
    // Counts the slots that are not zero, so any stray value a row might set somewhere else would
    // show up as a count above 3.
    std::int64_t others = 0;
    for (const std::int32_t value : values)
        others += value != 0 ? 1 : 0;
    EXPECT_EQ(others, 3);
    EXPECT_EQ(nuvrek::tables::parseValuesFile("", "my.csv"), nuvrek::LetterValues{});
}

TEST(ValuesFile, AFaultNamesTheFileAndItsLine)
{
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const std::string at = "values file my.csv, line ";
    const Case cases[] = {
        {"no comma", beh + ",1\n" + teh + " 2\n", at + "2: not a row of letter,value"},
        {"two letters", "\n\n" + beh + teh + ",1\n", at + "3: the letter is none of the 37 counted letters"},
        {"not counted", keheh + ",1\n", at + "1: the letter is none of the 37 counted letters"},
        {"not UTF-8", "\xC8,1\n", at + "1: the letter is none of the 37 counted letters"},
        {"the heading later", beh + ",1\nletter,value\n", at + "2: the letter is none of the 37 counted letters"},
        {"no value", beh + ",\n", at + "1: the value is not a whole number from 0 to 2147483647"},
        {"a space", beh + ", 1\n", at + "1: the value is not a whole number from 0 to 2147483647"},
        {"beyond 32 bits", beh + ",2147483648\n", at + "1: the value is not a whole number from 0 to 2147483647"},
        {"negative", beh + ",-3\n", at + "1: the value is not a whole number from 0 to 2147483647"},
        {"a letter twice", beh + ",1\r\n" + teh + ",2\r\n" + beh + ",3\r\n",
         at + "3: the letter has a value already, on line 1"},
    };
    // SCOPED_TRACE names the failing case, since every case shares one test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(faultOf(c.text), c.message);
    }
}
