// A character's Unicode name, from ICU.
#pragma once

#include <string>

namespace nuvrek::codec {

// The character's Unicode name ("ARABIC LETTER SUPERSCRIPT ALEF"), from ICU;
// empty for a character Unicode gives no name: a control character, private
// use, unassigned.
std::string unicodeName(char32_t point);

}  // namespace nuvrek::codec
