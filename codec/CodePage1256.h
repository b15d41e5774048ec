// The character each byte of the Windows-1256 code page stands for, as the character database gives it.
#pragma once

#include <array>

namespace nuvrek::codec {

// Byte -> code point for all 256 bytes, read once; every byte of the code
// page stands for one character. The one place the code page's mapping is
// taken from, so that a build without the native character database (the
// page) can put a table of the same mapping in its place.
const std::array<char32_t, 256>& windows1256CodePoints();

}  // namespace nuvrek::codec
