#pragma once

namespace nuvrek {

template <typename OnWord>
void forEachWord(const SeparatorSet& separators, std::string_view text, OnWord&& onWord)
{
    text = upToFirstNul(text);

    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    auto isSeparator = [&](unsigned char c) { return c == '\r' || c == '\n' || separators.contains(c); };
    auto isQuote = [](unsigned char c) { return c == '"' || c == '\''; };

    std::size_t at = 0;
    while (at < size) {
        while (at < size && isSeparator(bytes[at]))
            ++at;
        const std::size_t start = at;
        unsigned char awaited = 0;  // 0: no quote open
        for (;;) {
            if (awaited != 0) {
                while (at < size && !isQuote(bytes[at]))
                    ++at;
            }
            if (at >= size)
                break;
            const unsigned char c = bytes[at];
            if (isQuote(c)) {
                awaited = (awaited == c) ? 0 : c;
                ++at;
            } else if (awaited == 0 && isSeparator(c)) {
                break;
            } else {
                ++at;
            }
        }
        if (at > start)
            onWord(text.substr(start, at - start));
        if (at < size)
            ++at;  // the one separator that ended the word
    }
}

}  // namespace nuvrek
