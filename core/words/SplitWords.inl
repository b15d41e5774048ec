#pragma once

namespace nuvrek {

template <typename OnWord>
void forEachWord(const SeparatorSet& separators, std::string_view text, OnWord&& onWord)
{
    text = upToFirstNul(text);

    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    using Kind = SeparatorSet::Kind;
    auto kindAt = [&](std::size_t at) { return separators.kindOf(bytes[at]); };

    std::size_t at = 0;
    while (at < size) {
        while (at < size && kindAt(at) == Kind::separator)
            ++at;
        const std::size_t start = at;
        unsigned char awaited = 0;  // 0: no quote open
        for (;;) {
            if (awaited == 0) {
                while (at < size && kindAt(at) == Kind::letter)
                    ++at;
            } else {
                while (at < size && kindAt(at) != Kind::quote)
                    ++at;
            }
            if (at >= size)
                break;
            if (kindAt(at) != Kind::quote)
                break;  // a separator outside a quote
            awaited = (awaited == bytes[at]) ? 0 : bytes[at];
            ++at;
        }
        if (at > start)
            onWord(text.substr(start, at - start));
        if (at < size)
            ++at;  // the one separator that ended the word
    }
}

}  // namespace nuvrek
