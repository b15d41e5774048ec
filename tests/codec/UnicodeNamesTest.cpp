// Tests of the Unicode names of characters, named and unnamed.
#include <gtest/gtest.h>

#include "codec/UnicodeNames.h"
#include "codec/Utf8Edge.h"

TEST(UnicodeNames, NamedAndUnnamedCharacters)
{
    struct Case {
        char32_t point;
        const char* name;
    };
    const Case cases[] = {
        {0x0670, "ARABIC LETTER SUPERSCRIPT ALEF"},
        {0x0671, "ARABIC LETTER ALEF WASLA"},
        {0x06DC, "ARABIC SMALL HIGH SEEN"},
        {0xFEFB, "ARABIC LIGATURE LAM WITH ALEF ISOLATED FORM"},
        {0x0020, "SPACE"},
        {0x1F600, "GRINNING FACE"},
        // Control characters have no name, only an alias.
        {0x0085, ""},
        {0x0000, ""},
        {0xE000, ""},    // private use
        {0x0378, ""},    // unassigned
        {0x10FFFF, ""},  // noncharacter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nuvrek::codec::hexCodePoint(c.point));
        EXPECT_EQ(nuvrek::codec::unicodeName(c.point), c.name);
    }
}
