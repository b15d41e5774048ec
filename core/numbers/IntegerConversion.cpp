// Reading a text as a 32-bit integer, decimal or hexadecimal.
#include "core/numbers/IntegerConversion.h"

#include "core/errors.h"
#include "core/text/HexDigits.h"

namespace nuvrek {
namespace {

// Hexadecimal digits to a 32-bit pattern; leading zeros cost nothing, so only
// the value decides whether it fits.
std::optional<std::int32_t> hexValue(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> decimalValue(std::string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    // The magnitude may reach 2^31 for a negative value; stop as soon as it
    // passes that, so a long run of digits cannot overflow.
    constexpr std::uint64_t limit = 0x80000000u;
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    if (!negative && magnitude == limit)
        return std::nullopt;
    // Negating in unsigned arithmetic keeps -2147483648 defined.
    const auto bits = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

}  // namespace

std::optional<std::int32_t> tryConvertInteger(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    const std::string_view rest = text.substr(at);
    if (rest.empty())
        return std::nullopt;
    const char first = rest[0];
    if (first == '$' || first == 'x' || first == 'X')
        return hexValue(rest.substr(1));
    if (first == '0' && rest.size() >= 2 && (rest[1] == 'x' || rest[1] == 'X'))
        return hexValue(rest.substr(2));
    if (first == '+' || first == '-')
        return decimalValue(rest.substr(1), first == '-');
    return decimalValue(rest, false);
}

std::int32_t convertInteger(std::string_view text)
{
    if (const auto value = tryConvertInteger(text))
        return *value;
    throw EConvertError::invalidInteger(text);
}

}  // namespace nuvrek
