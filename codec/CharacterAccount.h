// The characters whose counts differ between two verse texts, each named and counted in both, as lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "codec/VerseFileSummary.h"

namespace nuvrek::codec {

// What one text of a comparison holds: how often each Windows-1256 byte
// occurs in its verses' texts, and the summary of reading its file, whose
// characters left out the text no longer holds.
struct CharacterTally {
    std::array<std::uint64_t, 256> bytes{};
    VerseFileSummary summary;
};

// One line per character whose count differs between A and B, the largest
// difference first (ties in code point order): "U+064E ARABIC FATHA: 12,000
// in A, 0 in B"; a character left out when a file was read is counted from
// its summary and says so: "U+0670 ARABIC LETTER SUPERSCRIPT ALEF, left out
// when read: 0 in A, 9,726 in B". At most one line per byte and per
// character left out.
std::vector<std::string> characterAccountLines(const CharacterTally& a, const CharacterTally& b);

}  // namespace nuvrek::codec
