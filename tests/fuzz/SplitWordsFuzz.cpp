// Fuzzing SplitWords against the splitting rule walked byte by byte.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/words/SplitWords.h"

namespace {

// The splitting rule walked byte by byte, kept apart from the fast scanner so
// that one can check the other.
std::vector<std::string_view> stepByStepSplit(std::string_view text)
{
    // Bytes from the first NUL on are ignored; with no NUL, find gives npos and the whole text
    // stays.
    text = text.substr(0, text.find('\0'));
    auto separator = [](char c) { return c == ' ' || c == '\r' || c == '\n'; };
    auto quote = [](char c) { return c == '"' || c == '\''; };
    std::vector<std::string_view> words;
    std::size_t p = 0;
    const std::size_t end = text.size();
    while (true) {
        while (p < end && separator(text[p]))
            ++p;
        const std::size_t start = p;
        char awaited = 0;
        while (true) {
            // Inside quotes, separators count as part of the word, so the scan jumps straight to
            // the next quote byte of either kind.
            if (awaited)
                while (p < end && !quote(text[p]))
                    ++p;
            if (p < end && !separator(text[p]) && !quote(text[p])) {
                ++p;
                continue;
            }
            if (p < end && quote(text[p])) {
                // A quote closes only the awaited kind; the other kind replaces it, so `"a'b c`
                // stays one word.
                if (awaited && text[p] == awaited)
                    awaited = 0;
                else
                    awaited = text[p];
                ++p;
                continue;
            }
            break;
        }
        // Quotes stay inside the word: `a "b c" d` gives a, "b c" and d, and an unclosed quote
        // runs to the end.
        if (p > start)
            words.push_back(text.substr(start, p - start));
        if (p >= end)
            return words;
        // Steps over the separator that ended the word.
        ++p;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto words = nuvrek::splitWordViews(nuvrek::spaceSeparators(), text);
    FUZZ_CHECK(words == stepByStepSplit(text));

    nuvrek::WordList copies;
    // The copying form must return the same count and hold the same words.
    FUZZ_CHECK(nuvrek::SplitWords(nuvrek::spaceSeparators(), text, copies) == static_cast<std::int32_t>(words.size()));
    for (std::size_t i = 0; i < words.size(); ++i) {
        FUZZ_CHECK(!copies[i].empty());
        FUZZ_CHECK(copies[i] == words[i]);
    }
    return 0;
}
