#pragma once

#include <string>

namespace nuvrek::codec {

// The character's Unicode name ("ARABIC LETTER SUPERSCRIPT ALEF"), from ICU;
// for a control character its usual alias ("NEXT LINE"); empty when Unicode
// gives it neither.
std::string unicodeName(char32_t point);

}  // namespace nuvrek::codec
