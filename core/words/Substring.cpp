// Finding a pattern in texts byte for byte, in time linear in each text.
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
    return findIn(upToFirstNul(text)) != std::string_view::npos;
}

std::size_t SubstringFinder::findIn(std::string_view text, std::size_t from)
{
    if (pattern_.empty() || from > text.size() || pattern_.size() > text.size() - from)
        return std::string_view::npos;
    const std::string_view rest = text.substr(from);
    if (pattern_.size() == 1) {
        const void* at = std::memchr(rest.data(), pattern_[0], rest.size());
        return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data()) : std::string_view::npos;
    }
    // Boyer-Moore with its good-suffix rule stays linear on repetitive bytes
    // (a run of one letter against a pattern that nearly matches it), where
    // a plain find or Horspool's variant degrade to length times length.
    if (!searcher_)
        searcher_.emplace(pattern_.cbegin(), pattern_.cend());
    const auto at = std::search(rest.begin(), rest.end(), *searcher_);
    return at == rest.end() ? std::string_view::npos : from + static_cast<std::size_t>(at - rest.begin());
}

}  // namespace nuvrek
