// The Letters report's counts over the texts of some verses of a table, under a convention or as the report counts.
#pragma once

#include <cstdint>
#include <span>

#include "core/letters/LetterStats.h"
#include "core/study/Convention.h"
#include "core/study/VerseTable.h"

namespace nuvrek {

// The Letters report's counts over the texts of some rows of a verse table
// (table rows, in any order), references left out.
LetterCounts letterCountsOf(const VerseTable& table, std::span<const std::int32_t> rows);

// The same counts as `convention` counts the letters: each at the letter it
// is counted as (a seated hamza at its seat, say, its own entry then 0), a
// letter doubled by a shadda twice. Under the default, the report's counts.
LetterCounts letterCountsOf(const VerseTable& table, std::span<const std::int32_t> rows, const Convention& convention);

}  // namespace nuvrek
