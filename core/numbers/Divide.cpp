// The digits of the number pane counted, their weighted remainder, and the Divide report.
#include "core/numbers/Divide.h"

#include <algorithm>
#include <array>

#include "core/errors.h"
#include "core/numbers/IntegerConversion.h"
#include "core/text/DecimalForm.h"

namespace nuvrek {
namespace {

constexpr std::array<std::uint64_t, 10> powersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
};

// Nine digits make a group below 10^9 < 2^30.
constexpr std::uint64_t maxGroupSize = 9;

// The unreduced sum may grow up to this before it is reduced; a term is below
// 10^9 * 2^31 < 2^61, so the sum stays below 2^63.
constexpr std::uint64_t reduceAbove = std::uint64_t{1} << 62;

std::uint64_t countDigits(std::string_view text)
{
    return static_cast<std::uint64_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

}  // namespace

DigitRemainder weightedRemainder(std::string_view numberText, std::int32_t divisor)
{
    if (divisor < 2)
        return {countDigits(numberText), 0};

    // The weights repeat with period d - 1 from the last digit on. Digits are
    // read from the end in groups of up to nine that never cross the start of
    // a period, so a group's own place values carry the weight of its first
    // (lowest) place forward: one multiplication a digit, one reduction a
    // group, and no table of weights however large d is.
    const auto d = static_cast<std::uint64_t>(divisor);
    const std::uint64_t period = d - 1;
    std::uint64_t untilRestart = period;  // places left before the weights start again at 1
    std::uint64_t weight = 1;             // weight of the group's lowest place
    std::uint64_t sum = 0;
    std::uint64_t group = 0;
    std::uint64_t groupSize = 0;
    std::uint64_t groupLimit = std::min(maxGroupSize, untilRestart);
    std::uint64_t digits = 0;

    auto closeGroup = [&] {
        sum += group * weight;
        if (sum >= reduceAbove)
            sum %= d;
        untilRestart -= groupSize;
        if (untilRestart == 0) {
            untilRestart = period;
            weight = 1;
        } else {
            weight = weight * powersOfTen[groupSize] % d;
        }
        digits += groupSize;
        group = 0;
        groupSize = 0;
        groupLimit = std::min(maxGroupSize, untilRestart);
    };

    const auto* bytes = reinterpret_cast<const unsigned char*>(numberText.data());
    for (std::size_t p = numberText.size(); p > 0; --p) {
        const unsigned digit = static_cast<unsigned>(bytes[p - 1]) - static_cast<unsigned>('0');
        if (digit > 9)
            continue;
        group += digit * powersOfTen[groupSize];
        if (++groupSize == groupLimit)
            closeGroup();
    }
    if (groupSize > 0)
        closeGroup();
    return {digits, static_cast<std::int32_t>(sum % d)};
}

void Divide(std::string_view divisorView, std::string_view numberView, LineList& results)
{
    const ReportInput divisorInput(divisorView, results);
    const ReportInput numberInput(numberView, results);
    const std::string_view divisorText = divisorInput.view();
    const std::string_view numberText = numberInput.view();
    results.clear();
    const std::int32_t divisor = convertInteger(divisorText);
    const DigitRemainder scan = weightedRemainder(numberText, divisor);
    // The count is kept in 64 bits, so a number of more than 2^31 digits
    // still shows its true length.
    results.append("Number of Digits = " + decimalForm(static_cast<std::int64_t>(scan.digits)));
    if (scan.digits > 0) {
        // No weight exists below 2: the first reduction already fails.
        if (divisor == 1)
            throw EInvalidOp();
        if (divisor == 0)
            throw EZeroDivide();
        if (divisor < 0)
            throw EConvertError::invalidDivisor(divisorText);
    }
    results.append("Remainer = " + decimalForm(scan.remainder));
}

}  // namespace nuvrek
