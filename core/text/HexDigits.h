// Hexadecimal digits both ways: a digit's value, and bytes written as lowercase digits.
#pragma once

#include <string>
#include <string_view>

namespace nuvrek {

// 0 to 15, or -1 for a character that is no hex digit.
inline int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Two lowercase digits a byte, as sha256sum and hexdump write them.
inline std::string lowercaseHex(std::string_view bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        hex += digits[b >> 4];
        hex += digits[b & 0x0F];
    }
    return hex;
}

}  // namespace nuvrek
