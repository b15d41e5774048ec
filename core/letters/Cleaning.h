// Temizle and Temizle2: a text cleaned for counting its letters and for splitting its words.
#pragma once

#include <string_view>

#include "core/text/Text.h"

namespace nuvrek {

// Letter-level cleaning: the text without its spaces, digits, colons, carriage
// returns and line feeds; every other byte stays, in order.
Text Temizle(std::string_view text);

// Word-level cleaning: digits and colons deleted, every carriage return and
// every line feed turned into one space (so CR LF becomes two spaces).
Text Temizle2(std::string_view text);

// Whether Temizle2 changes `text`: it holds a digit, a colon, a CR or a LF.
bool changedByTemizle2(std::string_view text);

// Whether `text` holds a digit or a colon, the bytes Temizle2 deletes.
bool holdsDigitOrColon(std::string_view text);

// Whether Temizle deletes `byte`.
bool isLetterLevelRemovable(unsigned char byte);

}  // namespace nuvrek
