// The substring test of the word count report, for one text or for many.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "core/text/Text.h"

namespace nuvrek {

// Whether `pattern` occurs in `text` byte for byte, both read up to their
// first NUL byte. An empty pattern, or one longer than the text, never occurs.
bool containsSubstring(std::string_view text, std::string_view pattern);

// The same test for one pattern against many texts, in time linear in each
// text whatever the bytes: the pattern's tables are built once, on the first
// text long enough to hold it.
class SubstringFinder {
public:
    explicit SubstringFinder(std::string_view pattern);
    SubstringFinder(const SubstringFinder&) = delete;
    SubstringFinder& operator=(const SubstringFinder&) = delete;

    // containsSubstring(text, pattern).
    bool foundIn(std::string_view text);

    // Where the pattern first occurs in `text` at or after `from`, or npos.
    // The text is read whole, a NUL byte included: a caller that reads up to
    // the first one cuts the text once, so that searching on from the end of
    // each match finds the occurrences that do not overlap in one pass.
    std::size_t findIn(std::string_view text, std::size_t from = 0);

    // The pattern as searched: up to its first NUL byte.
    std::string_view pattern() const { return pattern_; }

private:
    using Searcher = std::boyer_moore_searcher<Text::const_iterator>;

    Text pattern_;
    // Holds iterators into pattern_, which is why the finder is not copied.
    std::optional<Searcher> searcher_;
};

}  // namespace nuvrek
