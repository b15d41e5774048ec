#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/VerseEncoding.h"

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

    // How many characters (and invalid bytes) were left out or mapped.
    std::uint64_t leftOutCount() const;
    std::uint64_t mappedCount() const;
};

// 1234567 as "1,234,567".
std::string withThousands(std::uint64_t number);

// One line per mapped or left-out character: "mapped: U+0671 ARABIC LETTER
// ALEF WASLA -> U+0627 ARABIC LETTER ALEF x 13,000", "left out: U+0670 ARABIC
// LETTER SUPERSCRIPT ALEF x 9,700"; then the invalid bytes, when there were any.
std::vector<std::string> changeLines(const VerseFileSummary& summary);

// The summary as the window shows it after start-up: "arabic.txt read as
// UTF-8: 6,236 lines", then the change lines.
std::vector<std::string> startUpSummaryLines(std::string_view fileName, const VerseFileSummary& summary);

// The whole summary, as the command line's verse-file report prints it:
// encoding, lines, bytes, totals, then the change lines.
std::vector<std::string> verseFileReportLines(const VerseFileSummary& summary);

// The one line the command line prints on stderr about how the verse file was
// read, naming the file as it was given: always for a file read as UTF-8, and
// for one read as Windows-1256 when the user said it was UTF-8. Empty when
// there is nothing to say.
std::string verseFileNotice(std::string_view fileName, const VerseFileSummary& summary, bool declaredUtf8);

}  // namespace nuvrek::codec
