// The mirror series: the items' values, their center, the reflections kept, and the second step.
#include "core/numbers/MirrorSeries.h"

#include <cstdint>
#include <vector>

#include "core/errors.h"
#include "core/numbers/IntegerConversion.h"
#include "core/numbers/Round.h"
#include "core/numbers/ValueSet.h"
#include "core/text/DecimalForm.h"
#include "core/words/SplitWords.h"

namespace nuvrek {
namespace {

// 32-bit two's complement arithmetic is done on unsigned values, where
// wrapping is defined, and turned back into a signed value at the end.
std::uint32_t bits(std::int32_t value)
{
    return static_cast<std::uint32_t>(value);
}

std::int32_t fromBits(std::uint32_t value)
{
    return static_cast<std::int32_t>(value);
}

// Every item's value, in text order. Item 0 and the last item are converted
// first, so that a bad one of them is the one the error names; after them the
// first bad item in text order.
std::vector<std::int32_t> itemValues(const std::vector<std::string_view>& items)
{
    if (items.empty())
        throw EStringListError::indexOutOfBounds(0);
    std::vector<std::int32_t> values(items.size());
    values.front() = convertInteger(items.front());
    values.back() = convertInteger(items.back());
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        values[i] = convertInteger(items[i]);
    return values;
}

std::int32_t centerOf(std::int32_t first, std::int32_t last)
{
    const std::uint32_t sum = bits(first) + bits(last);
    // An odd sum takes the center from the last value alone, halves going to
    // the even neighbour.
    if ((sum & 1u) != 0)
        return static_cast<std::int32_t>(Round(static_cast<double>(last) / 2.0));
    return fromBits(sum) / 2;
}

// The reflections 2 * center - x that equal no value, in the order of the
// values; a value met twice gives its reflection twice.
std::vector<std::int32_t> keptReflections(const std::vector<std::int32_t>& values, std::int32_t center)
{
    const ValueSet present(values);
    std::vector<std::int32_t> kept;
    kept.reserve(values.size());
    const std::uint32_t twiceCenter = 2u * bits(center);
    for (const std::int32_t x : values) {
        const std::int32_t m = fromBits(twiceCenter - bits(x));
        if (!present.contains(m))
            kept.push_back(m);
    }
    return kept;
}

}  // namespace

void PelvunSeries(std::string_view numberView, LineList& results)
{
    const ReportInput number(numberView, results);
    const std::string_view numberText = number.view();
    results.clear();
    const std::vector<std::int32_t> values = itemValues(splitWordViews(spaceSeparators(), numberText));
    const std::int32_t center = centerOf(values.front(), values.back());
    const std::vector<std::int32_t> kept = keptReflections(values, center);

    results.append("Center Number = " + decimalForm(center));

    Text steps = "1.Step = ";
    steps.reserve(steps.size() + kept.size() * 12);
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        steps += decimalForm(*it);
        steps += '-';
    }
    results.append(steps);

    // The two-character entries give one digit each to the digit string and
    // both characters to the digit sum; for -9 to -1 the "-" fails to convert.
    Text digitString;
    std::uint32_t digitSum = 0;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        const Text entry = decimalForm(*it);
        if (entry.size() != 2)
            continue;
        digitString += entry[1];
        digitSum += bits(convertInteger(std::string_view(entry).substr(0, 1)));
        digitSum += bits(convertInteger(std::string_view(entry).substr(1, 1)));
    }
    if (digitString.empty())
        return;

    const std::int32_t v = fromBits(bits(convertInteger(digitString)) - digitSum);
    const auto shift = static_cast<std::int32_t>(Round(static_cast<double>(v) / 33.0));
    const std::int32_t year = fromBits(bits(v) - bits(shift) + 622u);
    results.append("2.Step = " + digitString + " " + decimalForm(v) + " " + decimalForm(year));
}

}  // namespace nuvrek
