// The text, Windows-1256 bytes, and the line-break rule that every reader of a text shares.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nuvrek {

// A text is a byte string in the Windows-1256 code page, one byte a character.
// Equality is byte equality and a length is a byte count: nothing here decodes.
using Text = std::string;

// Where a line ends and the next one starts.
struct LineBreak {
    // The break's first byte; the text's size when there is no break.
    std::size_t end;
    // The first byte after the break; `end` when there is no break.
    std::size_t next;

    bool found() const { return next != end; }
};

// The first line break of `text` at or after `from`: a CR LF, or a CR or a LF
// alone. A CR LF is one break of two bytes; a LF followed by a CR is two.
LineBreak nextLineBreak(std::string_view text, std::size_t from);

// Replaces every line break of `text` (CR LF, a lone LF or a lone CR) by CR LF;
// every other byte is kept. A LF followed by a CR is two breaks.
Text normalizeLineBreaks(std::string_view text);

// Whether every line break of `text` is a CR LF already.
bool hasOnlyCrLfBreaks(std::string_view text);

// Appends `text` to `out` with the same change of its line breaks, without a
// copy of its own: a report of many megabytes is appended once, not twice.
void appendWithCrLfBreaks(Text& out, std::string_view text);

// Changes the line breaks of `text` to CR LF in place, as
// normalizeLineBreaks does, growing it only by the bytes the breaks add.
void makeCrLfBreaks(Text& text);

// The size of `text` once its line breaks are CR LF: what
// appendWithCrLfBreaks adds.
std::size_t sizeWithCrLfBreaks(std::string_view text);

// How many times `byte` occurs in `text`.
std::size_t countOf(std::string_view text, char byte);

// The text up to its first NUL byte, where every reader of a text stops.
std::string_view upToFirstNul(std::string_view text);

}  // namespace nuvrek
