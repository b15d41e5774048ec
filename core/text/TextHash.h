// The seeded hash of texts of the input, and the maps keyed by them.
#pragma once

#include <absl/hash/hash.h>
#include <absl/strings/string_view.h>

#include <cstddef>
#include <string_view>

#include "core/text/GrowthSafeTable.h"
#include "core/text/Text.h"

namespace nuvrek {

// The hash of every table keyed by texts of the input: abseil's, whose seed
// is drawn for each process, so that no input can be written whose keys all
// fall together. (abseil hashes absl::string_view itself; a std::string_view
// would fall back on std::hash, which any input can predict.)
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const
    {
        return absl::Hash<absl::string_view>{}(absl::string_view(text.data(), text.size()));
    }
};

// Compares texts as views, so that a map keyed by Text is looked up with a
// view and copies a key only when it adds one (TextHash hashes views too).
struct TextKeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// A map keyed by texts of the input, which a crafted input cannot flood nor
// running out of memory break (GrowthSafe).
template <typename Value>
using TextMap = HashMap<Text, Value, TextHash, TextKeyEqual>;

// A map keyed by views of texts of the input that outlive it.
template <typename Value>
using TextViewMap = HashMap<std::string_view, Value, TextHash, TextKeyEqual>;

}  // namespace nuvrek
