// The mirror series, each item converted anew at every use and each reflection compared with every item.
#include "StepByStepMirrorSeries.h"

#include <cstdint>

#include "core/errors.h"
#include "core/numbers/IntegerConversion.h"
#include "core/numbers/Round.h"
#include "core/text/DecimalForm.h"
#include "core/words/SplitWords.h"

namespace {

// 32-bit two's complement wrapping, worked out on 64-bit values.
std::int32_t wrap32(std::int64_t value)
{
    // Brings a value into the int32 range modulo 2^32. For example, 2^31 becomes -2^31, 2^32 + 5
    // becomes 5, and -1 stays -1.
    constexpr std::int64_t modulus = std::int64_t{1} << 32;
    value %= modulus;
    if (value < 0)
        value += modulus;
    if (value >= modulus / 2)
        value -= modulus;
    return static_cast<std::int32_t>(value);
}

}  // namespace

void stepByStepPelvunSeries(std::string_view numberText, nuvrek::LineList& results)
{
    using nuvrek::convertInteger;
    using nuvrek::decimalForm;

    results.clear();
    nuvrek::WordList values;
    nuvrek::SplitWords(nuvrek::spaceSeparators(), numberText, values);
    nuvrek::WordList mirror;
    const auto count = static_cast<std::int32_t>(values.size());
    // Any index outside the list throws EStringListError, so an empty input throws at item(0).
    auto item = [&](std::int32_t i) -> const nuvrek::Text& {
        if (i < 0 || i >= count)
            throw nuvrek::EStringListError::indexOutOfBounds(i);
        return values[static_cast<std::size_t>(i)];
    };

    const std::int32_t first = convertInteger(item(0));
    const std::int32_t last = convertInteger(item(count - 1));
    std::int32_t center;
    // When first + last is odd, the center is the rounded half of the last number alone. Take
    // first 3 and last 8: the sum 11 is odd, so the center is Round(4.0) = 4. Take first 2 and
    // last 8: the sum 10 is even, so the center is 5. A negative odd sum gives a remainder of -1,
    // which still counts as odd.
    if (wrap32(std::int64_t{first} + last) % 2 != 0)
        center = static_cast<std::int32_t>(nuvrek::Round(convertInteger(item(count - 1)) / 2.0));
    else
        center = wrap32(std::int64_t{convertInteger(item(0))} + convertInteger(item(count - 1))) / 2;

    // Each reflection 2 * center - x is compared with every item, each converted again. Only
    // reflections that no item equals are kept, so for 2 5 8 with center 5 the list stays empty.
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t x = convertInteger(item(i));
        const std::int32_t m = wrap32(2 * std::int64_t{center} - x);
        bool found = false;
        for (std::int32_t k = 0; k < count; ++k)
            if (convertInteger(item(k)) == m)
                found = true;
        if (!found)
            mirror.push_back(decimalForm(m));
    }

    results.append("Center Number = " + decimalForm(center));
    std::string steps = "1.Step = ";
    // Reflections are listed newest first, each followed by "-".
    for (auto k = static_cast<std::int32_t>(mirror.size()) - 1; k >= 0; --k)
        steps += mirror[static_cast<std::size_t>(k)] + "-";
    results.append(steps);

    std::string digitString;
    std::int32_t digitSum = 0;
    for (auto k = static_cast<std::int32_t>(mirror.size()) - 1; k >= 0; --k) {
        const std::string& entry = mirror[static_cast<std::size_t>(k)];
        // Only two-character entries count: the second character is added to the digit string, and
        // both characters are added to the digit sum.
        if (entry.size() == 2) {
            digitString += entry.substr(1, 1);
            digitSum = wrap32(std::int64_t{digitSum} + convertInteger(entry.substr(0, 1)));
            digitSum = wrap32(std::int64_t{digitSum} + convertInteger(entry.substr(1, 1)));
        }
    }
    if (!digitString.empty()) {
        const std::int32_t v = wrap32(std::int64_t{convertInteger(digitString)} - digitSum);
        // For entries "13" then "25", the digit string is "35" and the digit sum is 11, so v = 24
        // and year = 24 - Round(0.727) + 622 = 645.
        const std::int32_t year = wrap32(std::int64_t{v} - nuvrek::Round(v / 33.0) + 622);
        results.append("2.Step = " + digitString + " " + decimalForm(v) + " " + decimalForm(year));
    }
}
