// The whole number an option or a filter field holds.
#include "core/text/WholeNumber.h"

#include <charconv>

namespace nuvrek {

std::optional<std::int64_t> parseWholeNumber(std::string_view text)
{
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

}  // namespace nuvrek
