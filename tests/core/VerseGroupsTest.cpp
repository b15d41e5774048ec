// Tests of verses grouped by chapter and by the units of a units file.
#include <gtest/gtest.h>

#include "core/study/VerseGroups.h"
#include "core/text/TextLines.h"

using nuvrek::UnitFault;
using nuvrek::UnitStart;

namespace {

// The selection's name and four counts for one row; the defaulted == lets EXPECT_EQ compare whole
// vectors of them field by field.
struct GroupSums {
    std::string name;
    std::int64_t verses, words, letters, tokens;
    bool operator==(const GroupSums&) const = default;
};

// Keeps only these five figures of each row, with the letters taken from row.figures, so rows from
// groupRows and from chapterRows can be compared directly.
std::vector<GroupSums> sums(const std::vector<nuvrek::ChapterRow>& rows)
{
    std::vector<GroupSums> out;
    for (const auto& row : rows)
        out.push_back({row.chapter, row.verses, row.words, row.figures.letters, row.tokens});
    return out;
}

nuvrek::VerseTable tableOf(std::string_view text)
{
    return nuvrek::buildVerseTable(nuvrek::TextLines(text));
}

// The group names of each row, in row order.
std::vector<std::string> groupOfEachRow(const nuvrek::RowGroups& groups)
{
    std::vector<std::string> names;
    for (const std::int32_t group : groups.groupOf)
        names.push_back(groups.names[static_cast<std::size_t>(group)]);
    return names;
}

}  // namespace

// The chapter is the reference's text as written. "no reference ab" gives "", "2|2|abc" counts as
// chapter 2, and "02:3" stays "02", a group apart from "2".
TEST(ChapterGroups, GiveTheChapterRowsOfEverySelection)
{
    // The selection "x" keeps chapter 1's second verse before chapter 2's
    // last: the rows follow the selected verses, not the whole text.
    const nuvrek::VerseTable table =
        tableOf("2:1 ab c\r\n1:1 ab\r\nno reference ab\r\n2|2|abc\r\n02:3 ab\r\n1:2 x\r\n2:4 x");
    const nuvrek::RowGroups groups = nuvrek::chapterGroups(table);
    EXPECT_EQ(groups.heading, "chapter");
    EXPECT_EQ(groupOfEachRow(groups), (std::vector<std::string>{"2", "1", "", "2", "02", "1", "2"}));
    // "" keeps every verse and "none" keeps none. For each selection, grouping by chapter must
    // give exactly the rows chapterRows gives.
    for (const char* selection : {"", "ab", "x", "none"}) {
        SCOPED_TRACE(selection);
        const nuvrek::VerseSelection selected = nuvrek::selectVerses(table, selection);
        EXPECT_EQ(sums(nuvrek::groupRows(table, selected, groups)), sums(nuvrek::chapterRows(table, selected)));
    }
}

TEST(UnitGroups, EachUnitRunsFromItsFirstVerseToTheNextUnitsFirst)
{
    // Seven lines. The last two repeat the references 1:1 and 1:2, so a unit's reference can match
    // two rows.
    const nuvrek::VerseTable table = tableOf("1:1 a\r\n1:2 bb\r\n2:1 ccc\r\n2:2 dddd\r\n3:1 e\r\n1:1 ff\r\n1:2 g");
    struct Case {
        const char* name;
        std::vector<UnitStart> units;
        std::vector<std::string> expected;
    };
    // In the third case, "one" at 1:2 takes row 1 and "two" at 3:1 takes row 4. "three" at 1:2 is
    // looked for after row 4 and takes row 6, so rows 4 and 5 are "two".
    const Case cases[] = {
        {"units from the first line",
         {{"one", "1:1"}, {"two", "2:2"}},
         {"one", "one", "one", "two", "two", "two", "two"}},
        {"the lines before the first unit's form a group of their own",
         {{"one", "2:1"}, {"two", "3:1"}},
         {"", "", "one", "one", "two", "two", "two"}},
        {"a reference written twice: the line after the previous unit's",
         {{"one", "1:2"}, {"two", "3:1"}, {"three", "1:2"}},
         {"", "one", "one", "one", "two", "two", "three"}},
        {"one unit", {{"all", "1:1"}}, {"all", "all", "all", "all", "all", "all", "all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nuvrek::UnitDivision division = nuvrek::unitGroups(table, c.units);
        // An unexpected fault ends the whole test here, before the groups are read.
        ASSERT_FALSE(division.fault);
        EXPECT_EQ(division.groups.heading, "unit");
        EXPECT_EQ(groupOfEachRow(division.groups), c.expected);
    }
    // The sums of a unit's selected verses, as a chapter's.
    const std::vector<UnitStart> units = {{"one", "2:1"}, {"two", "3:1"}};
    // The units start at rows 2 and 4, so the groups are "" for rows 0–1, "one" for rows 2–3 and
    // "two" for rows 4–6.
    const nuvrek::RowGroups groups = nuvrek::unitGroups(table, units).groups;
    // The empty selection keeps all rows but counts no tokens. The letters are 1+2 = 3 for "", 3+4
    // = 7 for "one" and 1+2+1 = 4 for "two".
    EXPECT_EQ(sums(nuvrek::groupRows(table, nuvrek::selectVerses(table, ""), groups)),
              (std::vector<GroupSums>{{"", 2, 2, 3, 0}, {"one", 2, 2, 7, 0}, {"two", 3, 3, 4, 0}}));
    // Only the last row, "g", holds the selection, so only the group "two" appears: one verse, one
    // word, one letter, one token.
    EXPECT_EQ(sums(nuvrek::groupRows(table, nuvrek::selectVerses(table, "g"), groups)),
              (std::vector<GroupSums>{{"two", 1, 1, 1, 1}}));
}

TEST(UnitGroups, AUnitThatCannotBePlacedIsTheFault)
{
    const nuvrek::VerseTable table = tableOf("1:1 a\r\n1:2 b\r\n2:1 c\r\nno reference");
    struct Case {
        const char* name;
        std::vector<UnitStart> units;
        UnitFault::Kind kind;
        std::size_t unit;
    };
    // unit is the position, in the list, of the first unit that cannot be placed. A reference that
    // the text holds only at or before the previous unit's first verse is out of order, not
    // missing. "01:1" is not matched to "1:1".
    const Case cases[] = {
        {"a reference the text does not hold",
         {{"one", "1:1"}, {"two", "9:9"}, {"three", "2:1"}},
         UnitFault::Kind::notInText,
         1},
        {"written otherwise than the text writes it", {{"one", "01:1"}}, UnitFault::Kind::notInText, 0},
        {"units out of text order", {{"one", "1:2"}, {"two", "1:1"}}, UnitFault::Kind::outOfOrder, 1},
        {"two units of one first verse", {{"one", "1:2"}, {"two", "1:2"}}, UnitFault::Kind::outOfOrder, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nuvrek::UnitDivision division = nuvrek::unitGroups(table, c.units);
        // ASSERT_TRUE guards the dereference of fault below.
        ASSERT_TRUE(division.fault);
        EXPECT_EQ(division.fault->kind, c.kind);
        EXPECT_EQ(division.fault->unit, c.unit);
    }
}
