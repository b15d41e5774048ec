#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nuvrek::codec {

// UTF-8 that cannot become Windows-1256 bytes; the message names the source,
// the character (or byte) and its position.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns UTF-8 into Windows-1256 bytes. Raises ConversionError naming `source`, the
// offending character (or byte) and its position when the input is not valid
// UTF-8 or holds a character that Windows-1256 cannot hold.
std::string utf8ToWindows1256(std::string_view utf8, std::string_view source);

// Turns Windows-1256 bytes into UTF-8; every byte has a character.
std::string windows1256ToUtf8(std::string_view bytes);

// The Windows-1256 byte of a code point, by Qt's codec; nothing when the code
// page has no byte for it.
std::optional<unsigned char> windows1256ByteOf(char32_t point);

// The code point a Windows-1256 byte stands for.
char32_t codePointOfWindows1256Byte(unsigned char byte);

// Decodes the UTF-8 sequence at `at` into `point`; returns its length, or 0
// when the bytes there are not a valid, shortest-form sequence of a scalar
// value (a surrogate or a truncated sequence included).
std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& point);

// "U+0670": the code point as people write it.
std::string hexCodePoint(char32_t point);

}  // namespace nuvrek::codec
