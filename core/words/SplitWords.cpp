// The separator sets, and the words of a text as copies or as views.
#include "core/words/SplitWords.h"

namespace nuvrek {

SeparatorSet::SeparatorSet(std::initializer_list<char> separators)
{
    kinds_['\r'] = kinds_['\n'] = Kind::separator;
    for (const char c : separators)
        kinds_[static_cast<unsigned char>(c)] = Kind::separator;
    // A quote character groups text and never separates, even when named.
    kinds_['"'] = kinds_['\''] = Kind::quote;
}

const SeparatorSet& spaceSeparators()
{
    static const SeparatorSet separators{' ', '\r', '\n'};
    return separators;
}

std::int32_t SplitWords(const SeparatorSet& separators, std::string_view text, WordList& list)
{
    std::int32_t appended = 0;
    forEachWord(separators, text, [&](std::string_view word) {
        list.emplace_back(word);
        ++appended;
    });
    return appended;
}

std::vector<std::string_view> splitWordViews(const SeparatorSet& separators, std::string_view text)
{
    std::vector<std::string_view> views;
    forEachWord(separators, text, [&](std::string_view word) { views.push_back(word); });
    return views;
}

}  // namespace nuvrek
