#pragma once

#include <absl/container/flat_hash_map.h>
#include <absl/hash/hash.h>

#include <string_view>

#include "core/text/Text.h"

namespace nuvrek {

// Hashes and compares texts as views, so that a map keyed by Text is looked
// up with a view and copies a key only when it adds one.
struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return absl::Hash<std::string_view>{}(text); }
};

struct TextKeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// A map keyed by texts of the input, which a crafted input cannot flood.
template <typename Value>
using TextMap = absl::flat_hash_map<Text, Value, TextKeyHash, TextKeyEqual>;

}  // namespace nuvrek
