// The lines of a text longer than a pane line reads, and the notice that says what that means for the reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nuvrek {

// The lines longer than LineList::maxLineBytes. A pane line, and so Word
// Count and every command of the window that reads a line, sees only their
// first maxLineBytes; the study tables and the concordance read them whole.
struct LongLines {
    // How many there are.
    std::int64_t count = 0;
    // The first of them, from 1, and its length in bytes; 0 when there is none.
    std::int64_t firstLine = 0;
    std::size_t firstBytes = 0;
};

// The long lines of `text`, its lines split at CR LF, a lone LF or a lone CR
// as a pane splits them. Linear in the text, nothing held.
LongLines longLinesOf(std::string_view text);

// One sentence saying which lines of `text` are longer than a pane line and
// what that means: "line 3 is 5,002 bytes long: Word Count and the window's
// line reads see only its first 4,096 bytes; the study tables and the
// concordance read it whole". Empty when no line is longer.
std::string longLineNotice(std::string_view text);

}  // namespace nuvrek
