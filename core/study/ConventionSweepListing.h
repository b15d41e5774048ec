// A convention sweep as a table: one row per combination, its settings and its figures.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/ConventionSweep.h"
#include "core/study/StudyTable.h"

namespace nuvrek {

// Columns: one per varied choice, named as its option and holding its
// setting's name, then rows, words, letters, counted, value and, under
// "multiple of", multiples, expected and p (texts as the divisor sweep
// writes them; an empty cell where the chance is not worked out).
class ConventionSweepListing final : public StudyTable {
public:
    explicit ConventionSweepListing(ConventionSweep sweep);

    const ConventionSweep& sweep() const { return sweep_; }

    std::span<const std::string_view> columns() const override { return columns_; }
    std::size_t rowCount() const override { return sweep_.rows.size(); }
    Cell cell(std::size_t row, std::size_t column) const override;

private:
    ConventionSweep sweep_;
    std::vector<std::string_view> columns_;
    // Each row's expected count and p, written out.
    std::vector<std::array<std::string, 2>> chanceTexts_;
};

}  // namespace nuvrek
