// Finding line breaks, and changing them all to CR LF.
#include "core/text/Text.h"

#include <algorithm>
#include <cstring>

namespace nuvrek {

LineBreak nextLineBreak(std::string_view text, std::size_t from)
{
    const std::size_t size = text.size();
    for (std::size_t i = from; i < size; ++i) {
        const char c = text[i];
        if (c == '\n')
            return {i, i + 1};
        if (c == '\r')
            return {i, i + 1 < size && text[i + 1] == '\n' ? i + 2 : i + 1};
    }
    return {size, size};
}

void appendWithCrLfBreaks(Text& out, std::string_view text)
{
    // Grow once for the whole text, but never below doubling, so that many
    // small appends stay linear.
    const std::size_t needed = out.size() + text.size();
    if (needed > out.capacity())
        out.reserve(std::max(needed, 2 * out.capacity()));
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
