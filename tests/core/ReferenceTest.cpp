// Tests of the reference at the start of a verse line, in both its forms.
#include <gtest/gtest.h>

#include "core/study/Reference.h"

TEST(FindReference, ReadsBothFormsAndNothingElse)
{
    // textStart is the offset of the verse text, just after the one separator that is dropped. 0
    // means no reference was found.
    struct Case {
        const char* name;
        std::string_view line;
        std::string_view chapter;
        std::string_view verse;
        std::size_t textStart;
    };
    // In "2:255  abc" textStart 6 lands on the second space, since only one separator is dropped.
    // "2|255 abc" lacks its second bar, so nothing is found. Leading zeros stay in chapter and
    // verse as they are written in the line.
    const Case cases[] = {
        {"colon then space", "2:255 abc", "2", "255", 6},
        {"colon then tab", "2:255\tabc", "2", "255", 6},
        {"only one separator is dropped", "2:255  abc", "2", "255", 6},
        {"nothing after the separator", "12:3 ", "12", "3", 5},
        {"bars", "2|255|abc", "2", "255", 6},
        {"bars keep a space after them", "2|255| abc", "2", "255", 6},
        {"leading zeros kept as written", "007|01|x", "007", "01", 7},
        {"colon form needs its space", "2:255abc", "", "", 0},
        {"colon form at the line's end", "2:255", "", "", 0},
        {"bar form needs its second bar", "2|255 abc", "", "", 0},
        {"colon then bar", "2:255|abc", "", "", 0},
        {"bar then colon", "2|255:abc", "", "", 0},
        {"no verse digits", "2: abc", "", "", 0},
        {"no chapter digits", ":2 abc", "", "", 0},
        {"not at the start", " 2:3 abc", "", "", 0},
        {"digits alone", "123", "", "", 0},
        {"empty line", "", "", "", 0},
        {"a reference later in the line", "abc 2:3 d", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nuvrek::LineReference found = nuvrek::findReference(c.line);
        EXPECT_EQ(found.chapter, c.chapter);
        EXPECT_EQ(found.verse, c.verse);
        EXPECT_EQ(found.textStart, c.textStart);
        // present() is expected to follow textStart alone: true exactly when it is non-zero.
        EXPECT_EQ(found.present(), c.textStart != 0);
    }
}
