// The Divide report: how many digits the number pane holds and their remainder by a divisor.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/text/LineList.h"

namespace nuvrek {

// What a scan of the number pane finds: how many digit bytes it holds and
// the weighted remainder of those digits.
struct DigitRemainder {
    std::uint64_t digits = 0;
    std::int32_t remainder = 0;
};

// Counts the bytes "0" to "9" of `numberText` (every other byte is skipped)
// and, for a divisor of 2 or more, sums each digit times 10^(p mod (d - 1))
// mod d, p being its place counted from the last digit, modulo d. That is the
// true remainder for every prime divisor but 2 and 5. For a divisor below 2
// the remainder is 0.
DigitRemainder weightedRemainder(std::string_view numberText, std::int32_t divisor);

// The Divide report: clears `results`, converts `divisorText` (EConvertError
// when it is no integer, leaving `results` empty), appends
// "Number of Digits = " and "Remainer = " for the digits of `numberText`.
// With at least one digit, a divisor of 1 raises EInvalidOp, 0 EZeroDivide and
// a negative one EConvertError, each after the first line.
void Divide(std::string_view divisorText, std::string_view numberText, LineList& results);

}  // namespace nuvrek
