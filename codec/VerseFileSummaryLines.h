// The summary of how a verse file was read, as lines: the window's, the
// verse-file report's, and the command line's notice on stderr.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "codec/VerseFileSummary.h"

namespace nuvrek::codec {

// "U+0671 ARABIC LETTER ALEF WASLA": a character as the summary names it;
// the code point alone when Unicode gives it no name.
std::string characterName(char32_t point);
// A letter and the mark read with it: "U+0627 ARABIC LETTER ALEF + U+0653 ARABIC MADDAH ABOVE".
std::string characterName(const std::u32string& points);

// One line per mapped or left-out character: "mapped: U+0671 ARABIC LETTER
// ALEF WASLA -> U+0627 ARABIC LETTER ALEF x 13,000", "left out: U+0670 ARABIC
// LETTER SUPERSCRIPT ALEF x 9,700"; then the invalid bytes, when there were any.
std::vector<std::string> changeLines(const VerseFileSummary& summary);

// The summary as the window shows it after start-up: "arabic.txt read as
// UTF-8: 6,236 lines", then the change lines.
std::vector<std::string> startUpSummaryLines(std::string_view fileName, const VerseFileSummary& summary);

// The same with at most `mostChanges` change lines, so that no file makes
// showing its summary slow: past them one line, "1,099,000 more characters,
// see nuvrek-report verse-file". Only the lines shown are built.
std::vector<std::string> startUpSummaryLines(std::string_view fileName, const VerseFileSummary& summary,
                                             std::size_t mostChanges);

// The whole summary, as the command line's verse-file report prints it:
// encoding, lines, bytes, totals, then `afterTotals`, then the change lines,
// then the look-alike letters kept as their own bytes: "kept: U+06A9 ARABIC
// LETTER KEHEH x 12".
std::vector<std::string> verseFileReportLines(const VerseFileSummary& summary,
                                              std::vector<std::string> afterTotals = {});

// The one line the command line prints on stderr about how the verse file was
// read, naming the file as it was given: always for a file read as UTF-8, and
// for one read as Windows-1256 when the user said it was UTF-8. Empty when
// there is nothing to say.
std::string verseFileNotice(std::string_view fileName, const VerseFileSummary& summary, bool declaredUtf8);

}  // namespace nuvrek::codec
