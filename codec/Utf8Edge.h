// The edge between UTF-8 and Windows-1256: converting texts both ways, one character at a time or whole.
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

// The Windows-1256 byte of a code point, by ICU's converter; nothing when the
// code page has no byte for it.
std::optional<unsigned char> windows1256ByteOf(char32_t point);

// The code point a Windows-1256 byte stands for.
char32_t codePointOfWindows1256Byte(unsigned char byte);

// Decodes the UTF-8 sequence at `at` into `point`; returns its length, or 0
// when the bytes there are not a valid, shortest-form sequence of a scalar
// value (a surrogate or a truncated sequence included). Inline: reading a
// verse file decodes each of its characters twice.
inline std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& point)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        point = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, point = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (next & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

// Appends the UTF-8 form of the scalar value `point` to `out`.
inline void appendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// "U+0670": the code point as people write it.
std::string hexCodePoint(char32_t point);

}  // namespace nuvrek::codec
