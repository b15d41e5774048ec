#pragma once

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

}  // namespace nuvrek::codec
