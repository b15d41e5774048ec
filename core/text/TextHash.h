#pragma once

#include <absl/hash/hash.h>
#include <absl/strings/string_view.h>

#include <cstddef>
#include <string_view>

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

}  // namespace nuvrek
