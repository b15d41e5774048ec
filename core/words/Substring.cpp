#include "core/words/Substring.h"

#include <algorithm>
#include <cstring>

#include "core/text/Text.h"

namespace nuvrek {
bool containsSubstring(std::string_view text, std::string_view pattern)
{
    text = upToFirstNul(text);
    pattern = upToFirstNul(pattern);
    if (pattern.empty() || pattern.size() > text.size())
        return false;
    return text.find(pattern) != std::string_view::npos;
}

SubstringFinder::SubstringFinder(std::string_view pattern) : pattern_(upToFirstNul(pattern)) {}

bool SubstringFinder::foundIn(std::string_view text)
{
    text = upToFirstNul(text);
    if (pattern_.empty() || pattern_.size() > text.size())
        return false;
    if (pattern_.size() == 1)
        return std::memchr(text.data(), pattern_[0], text.size()) != nullptr;
    // Boyer-Moore with its good-suffix rule stays linear on repetitive bytes
    // (a run of one letter against a pattern that nearly matches it), where
    // a plain find or Horspool's variant degrade to length times length.
    if (!searcher_)
        searcher_.emplace(pattern_.cbegin(), pattern_.cend());
    return std::search(text.begin(), text.end(), *searcher_) != text.end();
}

}  // namespace nuvrek
