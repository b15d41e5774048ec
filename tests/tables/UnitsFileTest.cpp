// Tests of reading a units file: its rows, quoted names, and each fault named by its line.
#include <gtest/gtest.h>

#include <string>

#include "tables/UnitsFile.h"

namespace {

// "juz" in UTF-8, and its Windows-1256 bytes.
const std::string juzUtf8 = "\xD8\xAC\xD8\xB2\xD8\xA1";
// The parser stores unit names as code-page bytes, so expected names are built from these bytes
// while the input is UTF-8.
const std::string juz = "\xCC\xD2\xC1";

// A copy of each parsed unit's name and first verse, with a defaulted ==, so whole lists can be
// compared in one EXPECT_EQ.
struct Unit {
    std::string name, first;
    bool operator==(const Unit&) const = default;
};

// Parses under the file name parts.csv, the name that every expected fault quotes.
std::vector<Unit> unitsOf(const std::string& text)
{
    std::vector<Unit> units;
    for (const nuvrek::UnitStart& unit : nuvrek::tables::parseUnitsFile(text, "parts.csv"))
        units.push_back({unit.name, unit.first});
    return units;
}

// Returns the error's message, or an empty text when parsing succeeds, so a case expecting a fault
// fails visibly if none is raised.
std::string faultOf(const std::string& text)
{
    try {
        nuvrek::tables::parseUnitsFile(text, "parts.csv");
    } catch (const nuvrek::tables::UnitsFileError& error) {
        return error.what();
    }
    return "";
}

}  // namespace

// A byte-order mark is dropped, CR LF and LF both end a line, blank lines are skipped, a quoted
// name doubles its quotes, and a last line without a line break is still read.
TEST(UnitsFile, TakesItsRowsInOrderTheirNamesInTheCodePage)
{
    // A byte-order mark, the heading, CR LF, a blank line, a quoted name
    // holding a comma and a quote, an Arabic name, no line break at the end.
    const std::string text =
        "\xEF\xBB\xBFunit,first\r\none,1:1\r\n\r\n\"two, \"\"b\"\"\",2:142\n" + juzUtf8 + " 3,18:75";
    EXPECT_EQ(unitsOf(text), (std::vector<Unit>{{"one", "1:1"}, {"two, \"b\"", "2:142"}, {juz + " 3", "18:75"}}));
    // The heading only as the first row; an unquoted name up to the last comma.
    EXPECT_EQ(unitsOf("a,b,1:1\nunit,first,2:1"), (std::vector<Unit>{{"a,b", "1:1"}, {"unit,first", "2:1"}}));
}

// Lines are counted from 1, counting the heading and blank lines; the reference must be digits, a
// colon and digits, with no space; the name must be UTF-8 that the code page can hold, so invalid
// UTF-8 gets the same message; a file with only a heading, or nothing at all, names no line.
TEST(UnitsFile, EachFaultIsNamedByItsLine)
{
    struct Case {
        const char* name;
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"no comma", "unit,first\none,1:1\ntwo", "units file parts.csv, line 3: not a row of unit,first"},
        {"a quote left open", "\"one,1:1", "units file parts.csv, line 1: not a row of unit,first"},
        {"text after the closing quote", "\"one\"x,1:1", "units file parts.csv, line 1: not a row of unit,first"},
        {"no name", ",1:1", "units file parts.csv, line 1: the unit has no name"},
        {"a reference of another form", "one,1|1",
         "units file parts.csv, line 1: the first verse is not a reference such as 2:255"},
        {"no verse", "one,1:", "units file parts.csv, line 1: the first verse is not a reference such as 2:255"},
        {"a space in the reference", "one, 1:1",
         "units file parts.csv, line 1: the first verse is not a reference such as 2:255"},
        {"a name the code page cannot hold", "\xE4\xB8\x80,1:1",
         "units file parts.csv, line 1: the unit's name is not UTF-8 that Windows-1256 can hold"},
        {"not UTF-8", "\xFF,1:1",
         "units file parts.csv, line 1: the unit's name is not UTF-8 that Windows-1256 can hold"},
        {"no unit", "unit,first\r\n\r\n", "units file parts.csv names no unit"},
        {"nothing", "", "units file parts.csv names no unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(faultOf(c.text), c.fault);
    }
}

// The fault carries a kind and an index into the units: index 1 picks the second unit, whose
// code-page name shows in the message as UTF-8, together with its first verse.
TEST(UnitsFile, AUnitThatDoesNotDivideTheTextIsNamedWithItsReference)
{
    const std::vector<nuvrek::UnitStart> units = {{"one", "1:1"}, {juz, "9:9"}};
    using Kind = nuvrek::UnitFault::Kind;
    EXPECT_EQ(nuvrek::tables::unitFaultMessage({Kind::notInText, 1}, units, "parts.csv"),
              "units file parts.csv: unit " + juzUtf8 + " begins at 9:9, which the verse file does not hold");
    EXPECT_EQ(nuvrek::tables::unitFaultMessage({Kind::outOfOrder, 1}, units, "parts.csv"),
              "units file parts.csv: unit " + juzUtf8
                  + " begins at 9:9, which the verse file holds only before the previous unit's first verse");
}

// FAIL ends the test if no error is thrown; the message names the path exactly as it was given.
TEST(UnitsFile, AFileThatCannotBeReadIsNamed)
{
    try {
        nuvrek::tables::readUnitsFile("/nonexistent/parts.csv");
        FAIL() << "no error";
    } catch (const nuvrek::tables::UnitsFileError& error) {
        EXPECT_STREQ(error.what(), "cannot read units file /nonexistent/parts.csv");
    }
}
