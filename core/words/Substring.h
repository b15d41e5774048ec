#pragma once

#include <string_view>

namespace nuvrek {

// Whether `pattern` occurs in `text` byte for byte, both read up to their
// first NUL byte. An empty pattern, or one longer than the text, never occurs.
bool containsSubstring(std::string_view text, std::string_view pattern);

}  // namespace nuvrek
