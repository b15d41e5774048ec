// The letter figures of one text: its letters, counted letters and value.
#pragma once

#include <cstdint>
#include <string_view>

namespace nuvrek {

// The letter figures of one text, the same as the letter and value reports
// give for it.
struct TextFigures {
    // The length of its Temizle cleaning ("Number of Letters").
    std::int64_t letters = 0;
    // How many of those are counted letters (entries 0 to 36).
    std::int64_t counted = 0;
    // Its value, as Nuvrek computes it.
    std::int64_t value = 0;

    bool operator==(const TextFigures&) const = default;
};

TextFigures textFigures(std::string_view text);

}  // namespace nuvrek
