#include <gtest/gtest.h>

#include "Arabic.h"
#include "words/Substring.h"

using nuvrek::containsSubstring;

TEST(Substring, Cases)
{
    using namespace arabic;
    struct Case {
        const char* name;
        std::string text;
        std::string pattern;
        bool found;
    };
    const Case cases[] = {
        {"empty pattern, empty text", "", "", false},
        {"empty pattern", "abc", "", false},
        {"whole text", "abc", "abc", true},
        {"one byte longer", "abc", "abcd", false},
        {"root inside a derived word", yeh + kaf + teh + beh + waw + noon, kaf + teh + beh, true},
        {"letters apart are not found", alef + lam + kaf + teh + alef + beh, kaf + teh + beh, false},
        {"no case folding", "abc", "B", false},
        {"text read up to nul", std::string("ab\0cd", 5), "cd", false},
        {"pattern read up to nul", "abc", std::string("b\0x", 3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(containsSubstring(c.text, c.pattern), c.found);
    }
}
