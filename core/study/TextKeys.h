#pragma once

#include <absl/container/flat_hash_map.h>

#include <string_view>

#include "core/text/Text.h"
#include "core/text/TextHash.h"

namespace nuvrek {

// Compares texts as views, so that a map keyed by Text is looked up with a
// view and copies a key only when it adds one (TextHash hashes views too).
struct TextKeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// A map keyed by texts of the input, which a crafted input cannot flood.
template <typename Value>
using TextMap = absl::flat_hash_map<Text, Value, TextHash, TextKeyEqual>;

// A map keyed by views of texts of the input that outlive it.
template <typename Value>
using TextViewMap = absl::flat_hash_map<std::string_view, Value, TextHash>;

}  // namespace nuvrek
