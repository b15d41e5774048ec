#include "text/Text.h"

namespace nuvrek {

Text normalizeLineBreaks(std::string_view text)
{
    Text out;
    out.reserve(text.size() + text.size() / 32 + 2);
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
    return out;
}

std::string_view upToFirstNul(std::string_view text)
{
    // find, not memchr: an empty view may have no data pointer at all.
    return text.substr(0, text.find('\0'));
}

}  // namespace nuvrek
