// The Letters report's counts over the texts of some verses of a table.
#pragma once

#include <cstdint>
#include <span>

#include "core/letters/LetterStats.h"
#include "core/study/VerseTable.h"

namespace nuvrek {

// The Letters report's counts over the texts of some rows of a verse table
// (table rows, in any order), references left out.
LetterCounts letterCountsOf(const VerseTable& table, std::span<const std::int32_t> rows);

}  // namespace nuvrek
