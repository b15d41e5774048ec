// A UTF-8 verse text turned into Windows-1256 bytes, with a count of each choice made on the way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codec/VerseFileSummary.h"
#include "core/text/ReadingRules.h"

namespace nuvrek::codec {

struct Utf8Conversion {
    // Windows-1256 bytes; line breaks and zero bytes are passed as they are.
    std::string bytes;
    // The characters mapped, then those left out, each part by code point.
    std::vector<CharacterChange> changes;
    // Look-alike letters that passed as their own byte, by code point.
    std::vector<CharacterChange> kept;
    // Bytes that were not UTF-8, each left out.
    std::uint64_t invalidBytes = 0;
};

// Turns a UTF-8 verse text into the Windows-1256 bytes the figures are made
// of. A leading byte-order mark is dropped. A letter directly followed by a
// combining madda or hamza becomes the one letter Windows-1256 texts write
// (alef with madda, alef with hamza above or below, waw or yeh with hamza);
// every other mark keeps its place, unlike full NFC, which would also move
// each vowel before its shadda. A presentation form becomes its compatibility
// decomposition, alef wasla becomes alef, and a space the code page cannot
// hold becomes a space. Every other character without a Windows-1256 byte is
// left out. Under `rules`, the superscript alef becomes an alef, and Farsi
// yeh and keheh become yeh and kaf. Each such choice is counted in
// `changes`; a keheh kept as its own byte is counted in `kept`.
Utf8Conversion convertUtf8Verses(std::string_view utf8, ReadingRules rules = {});

}  // namespace nuvrek::codec
