// The Windows-1256 code page both ways, and texts converted by it.
#include "codec/Utf8Edge.h"

#include <array>
#include <cstdio>

#include "codec/CodePage1256.h"
#include "core/text/GrowthSafeTable.h"

namespace nuvrek::codec {
namespace {

// Byte -> code point, read once from the character database.
const std::array<char32_t, 256>& codePointOfByte()
{
    return windows1256CodePoints();
}

// Code point -> byte, the same mapping read the other way.
const HashMap<char32_t, unsigned char>& byteOfCodePoint()
{
    // The reverse table is built on the first call, from the same forward table that
    // codePointOfWindows1256Byte reads.
    static const HashMap<char32_t, unsigned char> table = [] {
        HashMap<char32_t, unsigned char> built;
        const auto& points = codePointOfByte();
        // emplace never overwrites, so if two bytes stood for one code point, the lower byte would
        // be the one kept.
        for (int b = 0; b < 256; ++b)
            built.emplace(points[static_cast<std::size_t>(b)], static_cast<unsigned char>(b));
        return built;
    }();
    return table;
}

}  // namespace

std::string hexCodePoint(char32_t point)
{
    char buffer[16];
    // %04X pads to at least four digits and never truncates: 0x670 gives "U+0670" and 0x1F600
    // gives "U+1F600".
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(point));
    return buffer;
}

std::string utf8ToWindows1256(std::string_view utf8, std::string_view source)
{
    const auto& table = byteOfCodePoint();
    std::string out;
    out.reserve(utf8.size());
    // The character position advances through the loop's increment, once per decoded character,
    // while at moves by bytes.
    std::size_t position = 1;  // characters, from 1
    for (std::size_t at = 0; at < utf8.size(); ++position) {
        char32_t point = 0;
        const std::size_t length = decodeUtf8(utf8, at, point);
        // The message names the offending lead byte and its 1-based offset: a 0xFF at at == 4
        // reports "invalid UTF-8 byte 0xFF at byte 5".
        if (length == 0) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(utf8[at])));
            throw ConversionError(std::string(source) + ": invalid UTF-8 byte " + byte + " at byte "
                                  + std::to_string(at + 1) + " (character " + std::to_string(position) + ")");
        }
        const auto found = table.find(point);
        // A valid character with no byte stops the whole conversion, which yields either every
        // byte or an exception.
        if (found == table.end())
            throw ConversionError(std::string(source) + ": character " + hexCodePoint(point) + " at character "
                                  + std::to_string(position) + " has no Windows-1256 form");
        out += static_cast<char>(found->second);
        at += length;
    }
    return out;
}

std::string windows1256ToUtf8(std::string_view bytes)
{
    const auto& points = codePointOfByte();
    std::string utf8;
    // Twice the input size is only a first reservation for the output; the string still grows if
    // the output needs more.
    utf8.reserve(bytes.size() * 2);
    for (const char byte : bytes)
        appendUtf8(utf8, points[static_cast<unsigned char>(byte)]);
    return utf8;
}

std::optional<unsigned char> windows1256ByteOf(char32_t point)
{
    const auto& table = byteOfCodePoint();
    const auto found = table.find(point);
    if (found == table.end())
        return std::nullopt;
    return found->second;
}

char32_t codePointOfWindows1256Byte(unsigned char byte)
{
    // Any unsigned char indexes the 256-entry table in range, so no check is needed.
    return codePointOfByte()[byte];
}

}  // namespace nuvrek::codec
