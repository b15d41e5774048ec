#include "words/Substring.h"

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

}  // namespace nuvrek
