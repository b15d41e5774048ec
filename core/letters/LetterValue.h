// The letters' values, the value Nuvrek of a text, and the value report Nuvrekyaz.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/text/LineList.h"

namespace nuvrek {

// The fixed value of the counted letter at `index` (0 to 36).
std::int32_t letterValueAt(int index);

// The value of one byte: its counted letter's value, 0 for any other byte.
std::int32_t characterValue(unsigned char byte);

// The value of a text: the sum of the values of the characters of its
// Temizle cleaning, in 32-bit two's complement that wraps. 0 for a text with
// no counted letter.
std::int32_t Nuvrek(std::string_view text);

// The value report of a raw selection: clears `report`, then appends
// "Selected Text = " with the selection and "Nuvrek = " with the total and
// the breakdown, last character first.
void Nuvrekyaz(std::string_view selection, LineList& report);

}  // namespace nuvrek
