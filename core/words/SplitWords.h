// SplitWords: the words of a text, cut at separators outside quotes.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/text/Text.h"

namespace nuvrek {

// The bytes a caller names as separators. Carriage return and line feed
// separate whatever the set holds; the double quote and the apostrophe never do.
class SeparatorSet {
public:
    // What a byte does to the word around it.
    enum class Kind : unsigned char { letter, separator, quote };

    SeparatorSet(std::initializer_list<char> separators);
    // One look-up a byte: splitting reads every byte of a text.
    Kind kindOf(unsigned char byte) const { return kinds_[byte]; }

private:
    std::array<Kind, 256> kinds_{};
};

// Space, carriage return and line feed: the set of every caller.
const SeparatorSet& spaceSeparators();

using WordList = std::vector<Text>;

// Appends the words of `text` (read up to its first NUL byte) to `list`
// without clearing it, and returns how many were appended. A word ends at the
// first separator outside a quote; a double quote or an apostrophe opens a
// quote, the awaited closing one closes it, and the other one switches which
// character is awaited. A quote never closed runs to the end of the text.
std::int32_t SplitWords(const SeparatorSet& separators, std::string_view text, WordList& list);

// The same words as views into `text`, for callers that only read them.
std::vector<std::string_view> splitWordViews(const SeparatorSet& separators, std::string_view text);

// Calls `onWord(word)` for every word of `text`, in order, without copying.
template <typename OnWord>
void forEachWord(const SeparatorSet& separators, std::string_view text, OnWord&& onWord);

// The words of `text` (read up to its first NUL byte) one at a time, as
// forEachWord hands them out, for a reader that stops between words.
class WordCursor {
public:
    WordCursor(const SeparatorSet& separators, std::string_view text);

    // The next word, as a view into the text; false at the end of the text.
    bool next(std::string_view& word);

private:
    const SeparatorSet& separators_;
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace nuvrek

#include "core/words/SplitWords.inl"
