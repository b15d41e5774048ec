// Tests of the Divide report: its edge cases, and its remainder for prime and composite divisors.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "PaneRun.h"
#include "core/numbers/Divide.h"

namespace {

// Runs Divide against a pane and returns both what the pane shows and the error text, so each
// expectation checks the two together.
PaneRun divide(const std::string& divisor, const std::string& number)
{
    return runOnPane([&](nuvrek::TextLines& pane) { nuvrek::Divide(divisor, number, pane); });
}

// The two lines a run with a usable divisor leaves: lines(23, 13) gives "Number of Digits =
// 23\r\nRemainer = 13\r\n".
std::string lines(std::uint64_t digits, std::int64_t remainder)
{
    return "Number of Digits = " + std::to_string(digits) + "\r\nRemainer = " + std::to_string(remainder) + "\r\n";
}

// The number the digit bytes of `text` spell, modulo d, by Horner's rule from
// the first digit: the true remainder.
std::int64_t trueRemainder(const std::string& text, std::int64_t d)
{
    std::int64_t remainder = 0;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            remainder = (remainder * 10 + (c - '0')) % d;
    return remainder;
}

// The weighted remainder as its steps read: a table of d - 1 weights, an array
// of the digits, and a reduction after every digit.
std::int64_t tableRemainder(const std::string& text, std::int64_t d)
{
    // weights[k] is 10^k mod d, each made from the one before; for d = 4 they are 1, 10 % 4 = 2,
    // 20 % 4 = 0, the weights the edge case names.
    std::vector<std::int64_t> weights(static_cast<std::size_t>(d - 1));
    std::int64_t r = 1;
    for (std::int64_t k = 0; k <= d - 2; ++k) {
        weights[static_cast<std::size_t>(k)] = r % d;
        r = 10 * weights[static_cast<std::size_t>(k)];
    }
    std::vector<int> digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits.push_back(c - '0');
    const auto n = static_cast<std::int64_t>(digits.size());
    std::int64_t acc = 0;
    for (std::int64_t j = 0; j < n; ++j) {
        // The digit j places from the right takes weight j mod (d - 1). For a prime other than 2
        // and 5, 10^(d-1) is 1 mod d, so this equals the true remainder; for d = 2 the single
        // weight 1 gives the digit sum's parity, so "10" gives 1.
        acc += weights[static_cast<std::size_t>(j % (d - 1))] * digits[static_cast<std::size_t>(n - 1 - j)];
        acc %= d;
    }
    return acc;
}

// Random digits broken into pasted lines of 64, with a stray non-digit byte
// now and then, since every byte that is no digit is skipped.
std::string randomNumber(std::mt19937& random, std::size_t digits)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::string text;
    // Room for a "\r\n" every 64 digits (digits / 32 bytes) and a few stray bytes.
    text.reserve(digits + digits / 32 + 4);
    for (std::size_t i = 0; i < digits; ++i) {
        if (i % 64 == 0 && i > 0)
            text += "\r\n";
        // About 4 in 256 digits get a stray byte before them; one that happens to be a digit is
        // dropped, so the text holds exactly `digits` digits.
        if (anyByte(random) < 4) {
            const char other = static_cast<char>(anyByte(random));
            if (other < '0' || other > '9')
                text += other;
        }
        text += static_cast<char>('0' + digit(random));
    }
    return text;
}

}  // namespace

TEST(Divide, EdgeCases)
{
    struct Case {
        const char* name;
        std::string divisor;
        std::string number;
        PaneRun expected;
    };
    // The pairs show the order Divide works in: a divisor that does not parse leaves the pane
    // empty, while 0, 1 or a negative divisor fails only after the digit line and only when there
    // are digits to divide. Leading space, +, $, x and 0x are read; a trailing space or a sign
    // before $ is not.
    const Case cases[] = {
        {"start-up text", "19", "Enter the number", {lines(0, 0), ""}},
        {"23 digits", "19", "12345678901234567890123", {lines(23, 13), ""}},
        {"sign is skipped", "19", "-38", {lines(2, 0), ""}},
        {"digits over two lines", "19", "12 ab\r\n3", {lines(3, 9), ""}},
        {"divisor 2 gives the digit sum's parity", "2", "10", {lines(2, 1), ""}},
        {"divisor 4 weights 1, 2, 0", "4", "1000", {lines(4, 1), ""}},
        {"divisor 1 without digits", "1", "Enter the number", {lines(0, 0), ""}},
        {"divisor 0 without digits", "0", "", {lines(0, 0), ""}},
        {"negative divisor without digits", "-7", "- . -", {lines(0, 0), ""}},
        {"divisor 1", "1", "5", {"Number of Digits = 1\r\n", "EInvalidOp: Invalid floating point operation"}},
        {"divisor 0", "0", "5", {"Number of Digits = 1\r\n", "EZeroDivide: Floating point division by zero"}},
        {"negative divisor", "-7", "5", {"Number of Digits = 1\r\n", "EConvertError: '-7' is not a valid divisor"}},
        {"negative divisor named as typed",
         " $FFFFFFF9",
         "12",
         {"Number of Digits = 2\r\n", "EConvertError: ' $FFFFFFF9' is not a valid divisor"}},
        {"smallest divisor",
         "-2147483648",
         "1",
         {"Number of Digits = 1\r\n", "EConvertError: '-2147483648' is not a valid divisor"}},
        {"divisor abc", "abc", "12345", {"", "EConvertError: 'abc' is not a valid integer value"}},
        {"empty divisor", "", "12345", {"", "EConvertError: '' is not a valid integer value"}},
        {"divisor with trailing space", "19 ", "12345", {"", "EConvertError: '19 ' is not a valid integer value"}},
        {"divisor with sign before hex", "-$13", "1", {"", "EConvertError: '-$13' is not a valid integer value"}},
        {"divisor after a leading space", " 19", "12345678901234567890123", {lines(23, 13), ""}},
        {"divisor $13", "$13", "12345678901234567890123", {lines(23, 13), ""}},
        {"divisor x13", "x13", "12345678901234567890123", {lines(23, 13), ""}},
        {"divisor 0x13", "0x13", "12345678901234567890123", {lines(23, 13), ""}},
        {"divisor +19", "+19", "12345678901234567890123", {lines(23, 13), ""}},
        {"largest divisor", "2147483647", "2147483648", {lines(10, 1), ""}},
        {"every byte but digits is skipped",
         "19",
         std::string("\x01\xFF\xD9\xA1 ,.+\r\n\t9\0"
                     "9",
                     14),
         {lines(2, 4), ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(divide(c.divisor, c.number), c.expected);
    }
}

TEST(Divide, PrimesGiveTheTrueRemainder)
{
    std::mt19937 random(1);
    // The primes run up to 2147483647, the largest divisor the edge cases accept.
    const std::int64_t primes[] = {3, 7, 11, 13, 17, 19, 997, 1009, 65537, 999983, 2147483587, 2147483629, 2147483647};
    for (const std::int64_t d : primes) {
        for (const std::size_t length : {1, 2, 9, 10, 18, 19, 100, 1000, 4999}) {
            const std::string number = randomNumber(random, length);
            SCOPED_TRACE(std::to_string(d) + " on " + std::to_string(length) + " digits");
            EXPECT_EQ(divide(std::to_string(d), number).pane, lines(length, trueRemainder(number, d)));
        }
    }
}

TEST(Divide, AnyDivisorGivesTheTrueRemainderForFewerDigitsThanItsPeriod)
{
    std::mt19937 random(2);
    // 5000 digits are fewer than d - 1 for each of these divisors, so the weight table never wraps
    // and the weighted sum is the true remainder even though none is prime.
    const std::int64_t divisors[] = {1000000, 1073741824, 2147483646};
    for (const std::int64_t d : divisors) {
        const std::string number = randomNumber(random, 5000);
        SCOPED_TRACE(d);
        EXPECT_EQ(divide(std::to_string(d), number).pane, lines(5000, trueRemainder(number, d)));
    }
}

TEST(Divide, CompositeDivisorsGiveTheWeightedSum)
{
    std::mt19937 random(3);
    const std::int64_t divisors[] = {2, 4, 5, 6, 9, 10, 12, 25, 33, 91, 100, 999, 1000, 1001, 1024, 4096, 9999};
    for (const std::int64_t d : divisors) {
        // The lengths straddle the points where the weights first wrap, such as 8 digits for
        // divisor 9 and 999 for divisor 1000.
        for (const std::size_t length : {1, 8, 9, 10, 11, 999, 1000, 1001, 30011}) {
            const std::string number = randomNumber(random, length);
            SCOPED_TRACE(std::to_string(d) + " on " + std::to_string(length) + " digits");
            EXPECT_EQ(divide(std::to_string(d), number).pane, lines(length, tableRemainder(number, d)));
        }
    }
}

TEST(Divide, WeightedSumDiffersFromTheRemainderPastOnePeriod)
{
    // 10^1000 has a 1 at place 1000 = 999 + 1, whose weight is 10 for the
    // divisor 1000, while the number itself is a multiple of 1000.
    const std::string number = "1" + std::string(1000, '0');
    // The pane reports 1001 digits, the 1 and its 1000 zeros.
    EXPECT_EQ(divide("1000", number).pane, lines(1001, 10));
    EXPECT_EQ(divide("1001", number).pane, lines(1001, tableRemainder(number, 1001)));
}

TEST(Divide, LongNumbersAreReadInFull)
{
    std::mt19937 random(4);
    // A million digits wrap the weights of 1000 and 1001 about a thousand times, and check that no
    // part of the text is left unread.
    for (const std::size_t length : {100000, 1000000}) {
        const std::string number = randomNumber(random, length);
        SCOPED_TRACE(length);
        EXPECT_EQ(divide("19", number).pane, lines(length, trueRemainder(number, 19)));
        EXPECT_EQ(divide("1000", number).pane, lines(length, tableRemainder(number, 1000)));
        EXPECT_EQ(divide("1001", number).pane, lines(length, tableRemainder(number, 1001)));
        EXPECT_EQ(divide("2147483647", number).pane, lines(length, trueRemainder(number, 2147483647)));
    }
}

TEST(Divide, AnyBytesGiveTwoLinesOrAnError)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> length(0, 12);
    // Divisor bytes below 200 map onto these characters, so random divisors parse often enough to
    // reach every outcome below.
    const std::string likely = " +-$x0123456789";
    for (int i = 0; i < 3000; ++i) {
        std::string divisor, number;
        for (int k = length(random); k > 0; --k) {
            const int b = anyByte(random);
            divisor += b < 200 ? likely[static_cast<std::size_t>(b) % likely.size()] : static_cast<char>(b);
        }
        // Numbers are 0 to 48 arbitrary bytes, any of which may or may not be digits.
        for (int k = length(random) * 4; k > 0; --k)
            number += static_cast<char>(anyByte(random));
        SCOPED_TRACE(::testing::PrintToString(divisor) + " / " + ::testing::PrintToString(number));
        const PaneRun run = divide(divisor, number);
        // Three outcomes only: no error means the report begins with the digit line; an error on
        // an empty pane is a parse failure naming the divisor as typed; an error after the digit
        // line comes before any remainder is written.
        if (run.error.empty())
            EXPECT_EQ(run.pane.rfind("Number of Digits = ", 0), 0u);
        else if (run.pane.empty())
            EXPECT_EQ(run.error, "EConvertError: '" + divisor + "' is not a valid integer value");
        else
            EXPECT_EQ(run.pane.find("Remainer"), std::string::npos);
    }
}
