// What reading a verse file did to it: each character changed or left out, and how often.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "codec/VerseEncoding.h"
#include "core/text/ReadingRules.h"

namespace nuvrek::codec {

// One character of a UTF-8 verse file (or a letter with the combining mark
// that follows it) that did not pass as its own Windows-1256 byte.
struct CharacterChange {
    // The character, or the letter and its mark.
    std::u32string from;
    // The Windows-1256 bytes it became; empty when it was left out.
    std::string to;
    std::uint64_t count = 0;

    bool leftOut() const { return to.empty(); }
    bool operator==(const CharacterChange&) const = default;
};

// What reading a verse file did to it, kept so that no choice that changes a
// count is silent.
struct VerseFileSummary {
    VerseEncoding encoding = VerseEncoding::Windows1256;
    bool byteOrderMark = false;
    // The file's size, and the size of the text the pane holds.
    std::uint64_t bytesRead = 0;
    std::uint64_t bytesLoaded = 0;
    std::uint64_t lines = 0;
    // Bytes of a UTF-8 file that were not UTF-8; each was left out.
    std::uint64_t invalidBytes = 0;
    // Where a file read as Windows-1256 stops being valid UTF-8 (from 0).
    std::optional<std::uint64_t> firstInvalidByte;
    // The characters mapped, then those left out, each part by code point.
    std::vector<CharacterChange> changes;
    // The rules the UTF-8 reading followed, and the look-alike letters it
    // kept as their own bytes (so that they are counted either way).
    ReadingRules reading;
    std::vector<CharacterChange> keptLookAlikes;

    // How many characters (and invalid bytes) were left out or mapped.
    std::uint64_t leftOutCount() const;
    std::uint64_t mappedCount() const;
};

}  // namespace nuvrek::codec
