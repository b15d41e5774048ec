#include "core/text/Text.h"

#include <algorithm>

namespace nuvrek {

void appendWithCrLfBreaks(Text& out, std::string_view text)
{
    // Grow once for the whole text, but never below doubling, so that many
    // small appends stay linear.
    const std::size_t needed = out.size() + text.size();
    if (needed > out.capacity())
        out.reserve(std::max(needed, 2 * out.capacity()));
    // Copy the runs between breaks whole: most bytes are no break.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        out.append(text.data() + runStart, i - runStart);
        out += "\r\n";
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        runStart = i + 1;
    }
    out.append(text.data() + runStart, text.size() - runStart);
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
    // From the end backwards, so that no byte is written before it is read.
    std::size_t read = text.size();
    std::size_t write = sizeWithCrLfBreaks(text);
    text.resize(write);
    char* data = text.data();
    while (read > 0) {
        const char c = data[--read];
        if (c == '\n' || c == '\r') {
            if (c == '\n' && read > 0 && data[read - 1] == '\r')
                --read;  // the CR of this CR LF
            data[--write] = '\n';
            data[--write] = '\r';
        } else {
            data[--write] = c;
        }
    }
}

std::size_t sizeWithCrLfBreaks(std::string_view text)
{
    // A lone CR or a lone LF grows by one byte; a CR LF stays two.
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t grown = size;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        else if (data[i] == '\r' || data[i] == '\n')
            ++grown;
    }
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
