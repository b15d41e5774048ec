// Which texts are whole numbers for the options and the filter fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/text/WholeNumber.h"

TEST(WholeNumber, AcceptsDecimalDigitsWithAMinusAndNothingElse)
{
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::int64_t> number;
    };
    // Both ends of int64_t are accepted and one past either is rejected, so nothing wraps around.
    // "-0" gives 0. Only ASCII digits count, and the whole string must be read, so a trailing NUL
    // is rejected.
    const Case cases[] = {
        {"zero", "0", 0},
        {"a number", "19", 19},
        {"negative", "-5", -5},
        {"minus zero", "-0", 0},
        {"leading zeros", "007", 7},
        {"the largest", "9223372036854775807", INT64_MAX},
        {"the smallest", "-9223372036854775808", INT64_MIN},
        {"empty", "", std::nullopt},
        {"a minus alone", "-", std::nullopt},
        {"two minuses", "--1", std::nullopt},
        {"a plus sign", "+1", std::nullopt},
        {"a space before", " 1", std::nullopt},
        {"a space after", "1 ", std::nullopt},
        {"a letter after", "12x", std::nullopt},
        {"a letter", "x", std::nullopt},
        {"hexadecimal", "0x10", std::nullopt},
        {"a fraction", "1.5", std::nullopt},
        {"an exponent", "1e3", std::nullopt},
        {"above the largest", "9223372036854775808", std::nullopt},
        {"below the smallest", "-9223372036854775809", std::nullopt},
        {"a NUL after", std::string("1\0", 2), std::nullopt},
        {"Arabic-Indic digits in UTF-8", "\xD9\xA1\xD9\xA9", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // nullopt means the text is not a whole number.
        EXPECT_EQ(nuvrek::parseWholeNumber(c.text), c.number);
    }
}
