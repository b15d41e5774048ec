// Tests of the conversion between Windows-1256 and UTF-8: round trips, Arabic letters, bad sequences.
#include <gtest/gtest.h>

#include "codec/Utf8Edge.h"

using nuvrek::codec::utf8ToWindows1256;
using nuvrek::codec::windows1256ToUtf8;

TEST(Utf8Edge, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToWindows1256(windows1256ToUtf8(all), "test"), all);
}

TEST(Utf8Edge, ArabicLettersMapToTheirBytes)
{
    EXPECT_EQ(windows1256ToUtf8("\xC7\xE1\xE1\xE5"), "\xD8\xA7\xD9\x84\xD9\x84\xD9\x87");  // allah
    EXPECT_EQ(utf8ToWindows1256("\xD9\x80\xD9\x91", "test"), "\xDC\xF8");                  // tatweel, shadda
}

TEST(Utf8Edge, TruncatedSequenceAndSurrogateAreRejected)
{
    EXPECT_THROW(utf8ToWindows1256("\xD8", "test"), nuvrek::codec::ConversionError);
    EXPECT_THROW(utf8ToWindows1256("\xED\xA0\x80", "test"), nuvrek::codec::ConversionError);
}
