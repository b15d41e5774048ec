// A value's decimal digits, with "-" before a negative one.
#include "core/text/DecimalForm.h"

#include <charconv>

namespace nuvrek {

Text decimalForm(std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Text(buffer, result.ptr);
}

}  // namespace nuvrek
