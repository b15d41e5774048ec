/*
 * Runs the value report on the fuzz input and parses its last pane line, "Nuvrek = total = c:v +
 * c:v ...", part by part. It checks that the parts name the cleaned characters from last to first,
 * that their values add up to the total under 32-bit wrapping, and that the total equals what
 * Nuvrek returns for the same selection.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "letters/Cleaning.h"
#include "letters/LetterValue.h"
#include "text/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view selection(reinterpret_cast<const char*>(data), size);
    nuvrek::TextLines pane;
    nuvrek::Nuvrekyaz(selection, pane);

    // The breakdown holds no line break, so the total is the last line.
    const std::string_view totalLine = pane.fullLine(pane.count() - 1);
    const std::string_view prefix = "Nuvrek = ";
    FUZZ_CHECK(totalLine.substr(0, prefix.size()) == prefix);
    std::size_t at = prefix.size();
    // Reads an optional minus sign and at least one digit, starting at the shared position `at`,
    // and leaves `at` just past the last digit; the caller's next check depends on that position.
    auto readNumber = [&]() {
        bool negative = false;
        if (at < totalLine.size() && totalLine[at] == '-')
            negative = true, ++at;
        std::int64_t value = 0;
        const std::size_t start = at;
        while (at < totalLine.size() && totalLine[at] >= '0' && totalLine[at] <= '9')
            value = value * 10 + (totalLine[at++] - '0');
        FUZZ_CHECK(at > start);
        return negative ? -value : value;
    };
    const std::int64_t total = readNumber();
    FUZZ_CHECK(totalLine.substr(at, 3) == " = ");
    at += 3;

    // Every part is one character, ":" and its value; the total is their sum
    // in 32-bit arithmetic, and there is one part per cleaned character.
    const nuvrek::Text cleaned = nuvrek::Temizle(selection);
    std::uint32_t sum = 0;
    std::size_t parts = 0;
    while (at < totalLine.size()) {
        if (parts > 0) {
            FUZZ_CHECK(totalLine.substr(at, 3) == " + ");
            at += 3;
        }
        FUZZ_CHECK(at + 1 < totalLine.size());
        // Parts come in reverse order, so for cleaned text "abc" the first part is 'c', then 'b',
        // then 'a'.
        FUZZ_CHECK(totalLine[at] == cleaned[cleaned.size() - 1 - parts]);
        FUZZ_CHECK(totalLine[at + 1] == ':');
        at += 2;
        // The sum is kept unsigned so that it wraps modulo 2^32. For example, 2147483647 and 1 add
        // up to 2147483648, which the signed check below reads as -2147483648.
        sum += static_cast<std::uint32_t>(readNumber());
        ++parts;
    }
    // The loop runs until the line ends, so a cleaned text with more characters than the parts
    // read fails here.
    FUZZ_CHECK(parts == cleaned.size());
    FUZZ_CHECK(static_cast<std::int32_t>(sum) == total);
    FUZZ_CHECK(total == nuvrek::Nuvrek(selection));
    return 0;
}
