// The 32-bit integer a text stands for, in decimal or in hexadecimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nuvrek {

// The 32-bit integer a text stands for: leading spaces (byte 32 only), then
// either "$", "x", "X", "0x" or "0X" and hexadecimal digits read as a 32-bit
// two's complement pattern, or at most one sign and decimal digits within the
// 32-bit range; leading zeros are allowed and nothing may follow. Any other
// text raises EConvertError naming the whole text.
std::int32_t convertInteger(std::string_view text);

// The same rule without the error: no value for a text it rejects.
std::optional<std::int32_t> tryConvertInteger(std::string_view text);

}  // namespace nuvrek
