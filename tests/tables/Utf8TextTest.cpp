// Tests of the table writers' UTF-8, byte by byte as the codec maps it.
#include <gtest/gtest.h>

#include "codec/Utf8Edge.h"
#include "tables/Utf8Text.h"

TEST(Utf8Of, MapsEveryByteAsTheCodecDoes)
{
    std::string everyByte;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(nuvrek::tables::utf8Of(one), nuvrek::codec::windows1256ToUtf8(one));
        everyByte += one;
    }
    EXPECT_EQ(nuvrek::tables::utf8Of(everyByte + everyByte), nuvrek::codec::windows1256ToUtf8(everyByte + everyByte));
    EXPECT_EQ(nuvrek::tables::utf8Of(""), "");
}
