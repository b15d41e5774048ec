// Finding line breaks, and changing them all to CR LF.
#include "core/text/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace nuvrek {

LineBreak nextLineBreak(std::string_view text, std::size_t from)
{
    const std::size_t size = text.size();
    const char* data = text.data();
    std::size_t i = from;
    // Most bytes are no break: eight at a time are told to hold neither a CR
    // nor a LF, by the bit trick that tells whether a word holds a zero byte.
    constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, data + i, 8);
        const std::uint64_t lf = eight ^ (ones * '\n'), cr = eight ^ (ones * '\r');
        if ((((lf - ones) & ~lf) | ((cr - ones) & ~cr)) & highs)
            break;
    }
    for (; i < size; ++i) {
        const char c = data[i];
        if (c == '\n')
            return {i, i + 1};
        if (c == '\r')
            return {i, i + 1 < size && data[i + 1] == '\n' ? i + 2 : i + 1};
    }
    return {size, size};
}

std::size_t countOf(std::string_view text, char byte)
{
    // Counted in blocks of up to 255 bytes in one byte's counter, which the
    // compiler does many bytes at a time; a count into a wide counter goes
    // byte by byte.
    std::size_t total = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t block = std::min<std::size_t>(text.size() - at, 255);
        unsigned char inBlock = 0;
        for (std::size_t k = 0; k < block; ++k)
            inBlock = static_cast<unsigned char>(inBlock + (text[at + k] == byte ? 1 : 0));
        total += inBlock;
        at += block;
    }
    return total;
}

void appendWithCrLfBreaks(Text& out, std::string_view text)
{
    // Grow once for the whole text, but never below doubling, so that many
    // small appends stay linear.
    const std::size_t needed = out.size() + text.size();
    if (needed > out.capacity())
        out.reserve(std::max(needed, 2 * out.capacity()));
    // A text of CR LF breaks alone, the common one, is copied whole: one
    // pass tells so much faster than a search for each break.
    if (hasOnlyCrLfBreaks(text)) {
        out.append(text);
        return;
    }
    // Copy the lines whole: most bytes are no break.
    std::size_t lineStart = 0;
    for (;;) {
        const LineBreak lineBreak = nextLineBreak(text, lineStart);
        out.append(text.data() + lineStart, lineBreak.end - lineStart);
        if (!lineBreak.found())
            break;
        out += "\r\n";
        lineStart = lineBreak.next;
    }
}

Text normalizeLineBreaks(std::string_view text)
{
    Text out;
    // Exactly the size it reaches: a guess too short would grow it to twice.
    out.reserve(sizeWithCrLfBreaks(text));
    appendWithCrLfBreaks(out, text);
    return out;
}

void makeCrLfBreaks(Text& text)
{
    if (hasOnlyCrLfBreaks(text))
        return;
    // The old bytes are moved to the end of the grown text and written back
    // from the front, a line at a time: each lone break grows the text by
    // one byte, so the writing never reaches a byte that is still to be read.
    const std::size_t size = text.size();
    const std::size_t grown = sizeWithCrLfBreaks(text);
    text.resize(grown);
    char* data = text.data();
    std::memmove(data + (grown - size), data, size);
    const std::string_view old(data + (grown - size), size);
    std::size_t written = 0;
    std::size_t lineStart = 0;
    for (;;) {
        const LineBreak lineBreak = nextLineBreak(old, lineStart);
        std::memmove(data + written, old.data() + lineStart, lineBreak.end - lineStart);
        written += lineBreak.end - lineStart;
        if (!lineBreak.found())
            break;
        data[written++] = '\r';
        data[written++] = '\n';
        lineStart = lineBreak.next;
    }
}

std::size_t sizeWithCrLfBreaks(std::string_view text)
{
    // A lone CR or a lone LF grows by one byte; a CR LF stays two.
    std::size_t grown = text.size();
    if (hasOnlyCrLfBreaks(text))
        return grown;
    for (LineBreak lineBreak = nextLineBreak(text, 0); lineBreak.found();
         lineBreak = nextLineBreak(text, lineBreak.next))
        if (lineBreak.next - lineBreak.end == 1)
            ++grown;
    return grown;
}

bool hasOnlyCrLfBreaks(std::string_view text)
{
    // Every LF has a CR before it and every CR a LF after it: for each two
    // neighbouring bytes, the second is a LF exactly when the first is a CR.
    // One branch-free pass, as fast on a text of empty lines as on verses.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    if (size == 0)
        return true;
    if (bytes[0] == '\n' || bytes[size - 1] == '\r')
        return false;
    unsigned mismatches = 0;
    for (std::size_t i = 1; i < size; ++i)
        mismatches |= static_cast<unsigned>((bytes[i] == '\n') != (bytes[i - 1] == '\r'));
    return mismatches == 0;
}

std::string_view upToFirstNul(std::string_view text)
{
    // find, not memchr: an empty view may have no data pointer at all.
    return text.substr(0, text.find('\0'));
}

}  // namespace nuvrek
