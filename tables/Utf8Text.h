// Windows-1256 bytes written as UTF-8, byte by byte, for the table writers.
#pragma once

#include <string>
#include <string_view>

namespace nuvrek::tables {

// Appends the UTF-8 form of one Windows-1256 byte to `out`, by the mapping of
// codec::windows1256ToUtf8 (read from it once, byte by byte), so that a table
// is converted in one pass without a text of its own per field.
void appendUtf8Of(std::string& out, unsigned char byte);

// The UTF-8 form of Windows-1256 `bytes`.
std::string utf8Of(std::string_view bytes);

}  // namespace nuvrek::tables
