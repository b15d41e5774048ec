// Tests of a text read as a 32-bit integer, in every notation it knows.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

#include "core/errors.h"
#include "core/numbers/IntegerConversion.h"
#include "core/text/DecimalForm.h"

using nuvrek::convertInteger;
using nuvrek::tryConvertInteger;

namespace {

// The bounds of the 32-bit range, used by the range cases and as the limits of the random values.
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

}  // namespace

TEST(IntegerConversion, AcceptsExactlyTheNotationsItKnows)
{
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::int32_t> value;  // none: rejected
    };
    // Only spaces may come before the number, and nothing may follow it. A sign is allowed only
    // before decimal digits. Hex, after $, x, X, 0x or 0X, takes up to 32 bits and wraps them into
    // the signed range, so $FFFFFFFF is -1, while decimal beyond the range is rejected.
    const Case cases[] = {
        // The divisor field's texts.
        {"plain divisor", "19", 19},
        {"leading space", " 19", 19},
        {"trailing space", "19 ", std::nullopt},
        {"dollar hex", "$13", 19},
        {"x hex", "x13", 19},
        {"capital X hex", "X13", 19},
        {"0x hex", "0x13", 19},
        {"0X hex", "0X13", 19},
        {"plus sign", "+19", 19},
        {"sign before hex", "-$13", std::nullopt},
        {"plus before hex", "+0x13", std::nullopt},
        {"abc", "abc", std::nullopt},
        // Spaces and other blanks.
        {"many leading spaces", "      -7", -7},
        {"tab before", "\t19", std::nullopt},
        {"line break before", "\r\n19", std::nullopt},
        {"line break after", "19\r\n", std::nullopt},
        {"space between sign and digits", "- 5", std::nullopt},
        {"space inside", "1 9", std::nullopt},
        {"empty", "", std::nullopt},
        {"spaces alone", "   ", std::nullopt},
        // Signs and prefixes without digits.
        {"minus alone", "-", std::nullopt},
        {"plus alone", "+", std::nullopt},
        {"two signs", "+-5", std::nullopt},
        {"double minus", "--5", std::nullopt},
        {"dollar alone", "$", std::nullopt},
        {"x alone", "x", std::nullopt},
        {"0x alone", "0x", std::nullopt},
        {"sign inside hex", "$-1", std::nullopt},
        {"bad hex digit", "0x1G", std::nullopt},
        // The 32-bit range.
        {"largest", "2147483647", int32Max},
        {"one past the largest", "2147483648", std::nullopt},
        {"smallest", "-2147483648", int32Min},
        {"one below the smallest", "-2147483649", std::nullopt},
        {"far too long", "99999999999999999999999", std::nullopt},
        {"leading zeros", "00000000000000000000042", 42},
        {"leading zeros before the largest", "+0002147483647", int32Max},
        {"minus zero", "-0", 0},
        {"hex all ones", "$FFFFFFFF", -1},
        {"hex sign bit", "$80000000", int32Min},
        {"hex largest positive", "0x7fffffff", int32Max},
        {"hex lower and upper case", "$aBcD", 0xABCD},
        {"hex leading zeros", "$00000000000FF", 255},
        {"hex 33 bits", "$100000000", std::nullopt},
        {"hex zero", "0x0", 0},
        {"zero", "0", 0},
        // Anything after the number.
        {"decimal point", "2.5", std::nullopt},
        {"exponent", "1e3", std::nullopt},
        {"start-up word", "Enter", std::nullopt},
        {"quoted", "'1'", std::nullopt},
        {"nul after", std::string("1\0", 2), std::nullopt},
        {"comma", "1,000", std::nullopt},
        {"Arabic-Indic digit in UTF-8", "\xD9\xA1", std::nullopt},
        {"byte above 7f", "1\xB9", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both forms are checked on every text: the optional form returns nothing exactly where
        // the throwing form raises.
        EXPECT_EQ(tryConvertInteger(c.text), c.value);
        if (c.value) {
            // An accepted text must give the same value through the throwing form; the rest of the
            // loop handles rejections.
            EXPECT_EQ(convertInteger(c.text), *c.value);
            continue;
        }
        // A rejected text must raise EConvertError, whose message quotes the whole text, nul or
        // non-ASCII byte included, as it stands.
        try {
            convertInteger(c.text);
            // This is reached only if the conversion returned instead of throwing.
            ADD_FAILURE() << "no error";
        } catch (const nuvrek::EConvertError& error) {
            EXPECT_EQ(error.message(), "'" + c.text + "' is not a valid integer value");
        }
    }
}

// Each byte alone is tried: only the ten ASCII digits form a number, so a lone sign, prefix or
// space is rejected.
TEST(IntegerConversion, EveryOneByteText)
{
    for (int b = 0; b < 256; ++b) {
        const std::string text(1, static_cast<char>(b));
        SCOPED_TRACE(b);
        if (b >= '0' && b <= '9')
            EXPECT_EQ(tryConvertInteger(text), b - '0');
        else
            EXPECT_EQ(tryConvertInteger(text), std::nullopt);
    }
}

TEST(IntegerConversion, DecimalAndHexFormsOfRandomValuesComeBack)
{
    // The fixed seed makes the 2000 values the same on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> any(int32Min, int32Max);
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t value = any(random);
        char hex[16];
        // The cast to unsigned 32 bits makes to_chars write the bit pattern as at most eight
        // lowercase hex digits with no sign, so a negative value comes back only through hex's
        // 32-bit wrap.
        const auto end = std::to_chars(hex, hex + sizeof hex, static_cast<std::uint32_t>(value), 16).ptr;
        SCOPED_TRACE(value);
        EXPECT_EQ(convertInteger(nuvrek::decimalForm(value)), value);
        std::string dollarHex = "$";
        dollarHex.append(hex, end);
        EXPECT_EQ(convertInteger(dollarHex), value);
    }
}
