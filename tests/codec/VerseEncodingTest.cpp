// Tests of telling a UTF-8 verse file from a Windows-1256 one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Utf8Text.h"
#include "codec/VerseEncoding.h"

namespace {

using nuvrek::codec::detectVerseEncoding;
using nuvrek::codec::VerseEncoding;

// encoding and byteOrderMark are the expected results. firstInvalidByte is the zero-based offset
// of the first byte that is not valid UTF-8, and is empty when every byte is valid.
struct Case {
    const char* name;
    std::string bytes;
    VerseEncoding encoding;
    bool byteOrderMark;
    std::optional<std::size_t> firstInvalidByte;
};

// declaredUtf8 is passed to the detector as it stands, so one case table can be checked with or
// without a declaration.
void expectDetected(const Case& c, bool declaredUtf8)
{
    SCOPED_TRACE(c.name);
    const auto detected = detectVerseEncoding(c.bytes, declaredUtf8);
    EXPECT_EQ(detected.encoding, c.encoding);
    EXPECT_EQ(detected.byteOrderMark, c.byteOrderMark);
    EXPECT_EQ(detected.firstInvalidByte, c.firstInvalidByte);
}

// Short names so that the case tables line up.
const auto utf8Encoding = VerseEncoding::Utf8;
const auto codePage = VerseEncoding::Windows1256;

}  // namespace

// Without a declaration, UTF-8 is chosen in two cases: the file starts with a byte-order mark,
// even if invalid bytes come later, or the whole file is valid and holds at least one Arabic
// character. Worked offsets: three two-byte letters and a space put the bad byte at 7; two letters
// put the truncated byte at 4.
TEST(VerseEncoding, Utf8WhenItStartsWithTheMarkOrIsValidAndHoldsArabic)
{
    const Case cases[] = {
        {"empty", "", codePage, false, {}},
        {"ascii only", "1:1 abc\r\n", codePage, false, {}},
        {"arabic letters", utf8(U"1:1 \u0628\u0633\u0645\r\n"), utf8Encoding, false, {}},
        {"byte-order mark alone", "\xEF\xBB\xBF", utf8Encoding, true, {}},
        {"byte-order mark and ascii",
         "\xEF\xBB\xBF"
         "abc",
         utf8Encoding,
         true,
         {}},
        {"byte-order mark, then bytes that are not utf-8",
         "\xEF\xBB\xBF"
         "a\xC8",
         utf8Encoding, true, 4},
        {"valid, but latin letters only", utf8(U"caf\u00E9"), codePage, false, {}},
        {"arabic after a thousand latin letters", std::string(1000, 'a') + utf8(U"\u0627"), utf8Encoding, false, {}},
        {"arabic, then a bad byte", utf8(U"\u0628\u0633\u0645 ") + "\xC8", codePage, false, 7},
        {"truncated last letter", utf8(U"\u0628\u0633") + "\xD9", codePage, false, 4},
        {"windows-1256 letters", "\xC8\xD3\xE3 \xC7\xE1\xE1\xE5", codePage, false, 0},
    };
    for (const Case& c : cases)
        expectDetected(c, false);
}

// Each Arabic range is checked at both ends and at the code points just outside it. The leading "a
// " keeps the character from being the first bytes of the text.
TEST(VerseEncoding, EachArabicBlockCountsAndItsNeighboursDoNot)
{
    struct Block {
        char32_t point;
        bool arabic;
    };
    const Block points[] = {
        {0x05FF, false}, {0x0600, true},  {0x06FF, true},  {0x0700, false}, {0x074F, false}, {0x0750, true},
        {0x077F, true},  {0x0780, false}, {0xFB4F, false}, {0xFB50, true},  {0xFDFF, true},  {0xFE00, false},
        {0xFE6F, false}, {0xFE70, true},  {0xFEFF, true},  {0xFF00, false},
    };
    for (const Block& b : points) {
        SCOPED_TRACE(std::to_string(b.point));
        EXPECT_EQ(nuvrek::codec::isInArabicBlocks(b.point), b.arabic);
        EXPECT_EQ(detectVerseEncoding("a " + utf8(std::u32string(1, b.point))).encoding,
                  b.arabic ? utf8Encoding : codePage);
    }
}

// With a declaration, valid UTF-8 is enough even with no Arabic in it. Bytes that are not UTF-8
// still fall back to Windows-1256, with the offset of the first bad byte.
TEST(VerseEncoding, DeclaredUtf8NeedsOnlyValidUtf8)
{
    const Case cases[] = {
        {"ascii only", "abc", utf8Encoding, false, {}},
        {"latin letters", utf8(U"caf\u00E9"), utf8Encoding, false, {}},
        {"not utf-8 stays windows-1256", "\xC8\xD3\xE3", codePage, false, 0},
    };
    for (const Case& c : cases)
        expectDetected(c, true);
}
