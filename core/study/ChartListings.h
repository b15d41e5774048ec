// The figures behind the Study window's charts as tables: a letter's count per bar, a spread bar's words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/letters/LetterStats.h"
#include "core/study/Spread.h"
#include "core/study/StudyTable.h"

namespace nuvrek {

// One row per bar of the letters chart, in its order: `letter` (the letter
// itself, its Windows-1256 byte) and `count`, what the bar's height and the
// table beside it show. Holds `counts`, which must outlive it.
class LetterCountListing final : public StudyTable {
public:
    explicit LetterCountListing(const LetterCounts& counts) : counts_(counts) {}

    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override { return counts_.size(); }
    Cell cell(std::size_t row, std::size_t column) const override;

private:
    const LetterCounts& counts_;
};

// One row per bar of the spread chart, in its order: `chapter` (empty for
// the lines without a reference) when the bars are chapters, else
// `first_line` and `last_line` (from 1), then `words`, the bar's height.
// Holds `layout` and `heights`, which must outlive it; a bar without a
// height (no selection) counts 0.
class SpreadListing final : public StudyTable {
public:
    SpreadListing(const SpreadLayout& layout, std::span<const std::int64_t> heights)
        : layout_(layout), heights_(heights)
    {
    }

    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override { return layout_.bars.size(); }
    Cell cell(std::size_t row, std::size_t column) const override;

private:
    const SpreadLayout& layout_;
    std::span<const std::int64_t> heights_;
};

}  // namespace nuvrek
