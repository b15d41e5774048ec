#include "words/Substring.h"

#include <algorithm>
#include <cstring>

namespace nuvrek {
namespace {

std::string_view upToNul(std::string_view text)
{
    if (const void* nul = std::memchr(text.data(), '\0', text.size()))
        return text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
    return text;
}

}  // namespace

bool containsSubstring(std::string_view text, std::string_view pattern)
{
    text = upToNul(text);
    pattern = upToNul(pattern);
    if (pattern.empty() || pattern.size() > text.size())
        return false;
    return text.find(pattern) != std::string_view::npos;
}

SubstringFinder::SubstringFinder(std::string_view pattern) : pattern_(upToNul(pattern)) {}

bool SubstringFinder::foundIn(std::string_view text)
{
    text = upToNul(text);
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
