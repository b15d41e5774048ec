// The seeded hash of texts of the input, and the maps keyed by them.
#pragma once

#include <absl/hash/hash.h>
#include <absl/strings/string_view.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Whether two texts of the same size are equal. The keys of our tables are
// words, mostly under 16 bytes: two loads of eight bytes from either end
// (or four, or one by one) tell it without the call to memcmp, which took
// more time than the look-up it ended.
inline bool sameBytes(const char* a, const char* b, std::size_t size)
{
    auto load8 = [](const char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    auto load4 = [](const char* p) {
        std::uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    if (size >= 8) {
        if (size > 16)
            return std::memcmp(a, b, size) == 0;
        return ((load8(a) ^ load8(b)) | (load8(a + size - 8) ^ load8(b + size - 8))) == 0;
    }
    if (size >= 4)
        return ((load4(a) ^ load4(b)) | (load4(a + size - 4) ^ load4(b + size - 4))) == 0;
    for (std::size_t k = 0; k < size; ++k)
        if (a[k] != b[k])
            return false;
    return true;
}

// Compares texts as views, so that a map keyed by Text is looked up with a
// view and copies a key only when it adds one (TextHash hashes views too).
struct TextKeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const
    {
        return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
    }
};

// A map keyed by texts of the input, which a crafted input cannot flood nor
// running out of memory break (GrowthSafe).
template <typename Value>
using TextMap = HashMap<Text, Value, TextHash, TextKeyEqual>;

// A map keyed by views of texts of the input that outlive it.
template <typename Value>
using TextViewMap = HashMap<std::string_view, Value, TextHash, TextKeyEqual>;

}  // namespace nuvrek
