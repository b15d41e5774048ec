// forEachWord: the words of a text handed out one by one, quotes kept whole.
#pragma once

namespace nuvrek {

namespace split_words_detail {

// Where the word that starts at `at` ends: at the first separator outside a
// quote, or at the end of the text. A quote is closed by the same quote
// character; inside it, separators belong to the word.
inline std::size_t wordEnd(const SeparatorSet& separators, const unsigned char* bytes, std::size_t size, std::size_t at)
{
    using Kind = SeparatorSet::Kind;
    unsigned char awaited = 0;  // 0: no quote open
    for (;;) {
        if (awaited == 0) {
            while (at < size && separators.kindOf(bytes[at]) == Kind::letter)
                ++at;
        } else {
            while (at < size && separators.kindOf(bytes[at]) != Kind::quote)
                ++at;
        }
        if (at >= size || separators.kindOf(bytes[at]) != Kind::quote)
            return at;
        awaited = (awaited == bytes[at]) ? 0 : bytes[at];
        ++at;
    }
}

}  // namespace split_words_detail

template <typename OnWord>
void forEachWord(const SeparatorSet& separators, std::string_view text, OnWord&& onWord)
{
    text = upToFirstNul(text);

    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();

    std::size_t at = 0;
    while (at < size) {
        while (at < size && separators.kindOf(bytes[at]) == SeparatorSet::Kind::separator)
            ++at;
        const std::size_t start = at;
        at = split_words_detail::wordEnd(separators, bytes, size, at);
        if (at > start)
            onWord(text.substr(start, at - start));
        if (at < size)
            ++at;  // the one separator that ended the word
    }
}

}  // namespace nuvrek
