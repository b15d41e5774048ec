// The letter figures of one text: its letters, counted letters and value, under a convention.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/letters/LetterStats.h"
#include "core/study/Convention.h"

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

// The figures under `convention`: the letters as they stand (a doubling
// shadda is still one character of the cleaning), the counted letters and
// the value as the convention counts them, the value wrapping in 32 bits
// as Nuvrek's does. Under the default, textFigures(text).
TextFigures textFigures(std::string_view text, const Convention& convention);

// Adds the counted letters of `text` under `convention` to `counts`, each
// at the letter it is counted as, a letter doubled by a shadda twice; the
// letters the shadda added are also added to `doubled`.
void tallyLetters(std::string_view text, const Convention& convention, LetterCounts& counts, LetterCounts& doubled);

}  // namespace nuvrek
