// forEachWord: the words of a text handed out one by one, quotes kept whole.
#pragma once

#include <utility>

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

// The next word of `text` from `at`: its start and end, or start == end at
// the end of the text; `at` moves past the one separator that ended it.
inline std::pair<std::size_t, std::size_t> nextWord(const SeparatorSet& separators, std::string_view text,
                                                    std::size_t& at)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    while (at < size) {
        while (at < size && separators.kindOf(bytes[at]) == SeparatorSet::Kind::separator)
            ++at;
        const std::size_t start = at;
        at = wordEnd(separators, bytes, size, at);
        const std::size_t end = at;
        if (at < size)
            ++at;  // the one separator that ended the word
        if (end > start)
            return {start, end};
    }
    return {size, size};
}

}  // namespace split_words_detail

template <typename OnWord>
void forEachWord(const SeparatorSet& separators, std::string_view text, OnWord&& onWord)
{
    text = upToFirstNul(text);
    std::size_t at = 0;
    for (;;) {
        const auto [start, end] = split_words_detail::nextWord(separators, text, at);
        if (start == end)
            return;
        onWord(text.substr(start, end - start));
    }
}

inline WordCursor::WordCursor(const SeparatorSet& separators, std::string_view text)
    : separators_(separators), text_(upToFirstNul(text))
{
}

inline bool WordCursor::next(std::string_view& word)
{
    const auto [start, end] = split_words_detail::nextWord(separators_, text_, at_);
    if (start == end)
        return false;
    word = text_.substr(start, end - start);
    return true;
}

}  // namespace nuvrek
