// The letter table: the 45 entries of the letter picker, its 37 counted letters first.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nuvrek {

// The 45 one-character entries of the letter picker in ascending byte order:
// entries 0 to 36 are the counted letters (tatweel at 26), 37 to 44 the marks.
inline constexpr int letterTableSize = 45;
inline constexpr int countedLetterCount = 37;
// The counted letter that is worth nothing and that a plain word leaves out.
inline constexpr int tatweelIndex = 26;

// Entry i (0 <= i < 45) as a one-character text.
std::string_view letterTableEntry(int index);

// The byte of entry i.
unsigned char letterTableByte(int index);

// The index of the counted letter whose byte is `byte`, or -1 when the byte is
// none of entries 0 to 36.
int countedLetterIndex(unsigned char byte);

}  // namespace nuvrek
