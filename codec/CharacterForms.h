// The two facts about a character that the UTF-8 reading asks of the character database.
#pragma once

#include <string>

namespace nuvrek::codec {

// Whether `point` is a space separator (general category Zs).
bool isSpaceSeparator(char32_t point);

// The compatibility form (NFKC) of the one character `point`: for an Arabic
// presentation form, the letters and marks it is drawn from.
std::u32string compatibilityForm(char32_t point);

}  // namespace nuvrek::codec
