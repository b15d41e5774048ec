// Tests of a text's letter figures against the letter and value reports.
#include <gtest/gtest.h>

#include "Arabic.h"
#include "core/study/TextFigures.h"

using namespace arabic;
using nuvrek::TextFigures;

TEST(TextFigures, CountLikeTheLetterAndValueReports)
{
    struct Case {
        const char* name;
        std::string text;
        TextFigures expected;
    };
    const Case cases[] = {
        {"empty", "", {0, 0, 0}},
        {"the worked word", allah, {4, 4, 66}},
        // Spaces, digits and colons are no letters; other signs are letters
        // that are not counted and are worth nothing.
        {"signs", "1:2 (" + bism + ")", {5, 3, 102}},
        {"marks are letters, not counted ones", beh + fatha + shadda, {3, 1, 2}},
        {"tatweel is counted and worth 0", beh + tatweel + beh, {3, 3, 4}},
        {"line breaks are no letters", beh + "\r\n" + beh, {2, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nuvrek::textFigures(c.text), c.expected);
    }
}
