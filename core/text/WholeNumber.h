// The whole number an option or a filter field holds: the one rule the
// command line and the Study window read numbers by.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nuvrek {

// The number `text` writes in decimal digits, with at most a leading "-":
// no plus sign, no space before or after, nothing after the digits, and
// within 64 bits. Leading zeros are allowed. Nothing for any other text,
// the empty text included.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

}  // namespace nuvrek
