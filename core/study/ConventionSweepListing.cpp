// The cells of a convention sweep's table: each combination's settings, then its figures.
#include "core/study/ConventionSweepListing.h"

#include <utility>

#include "core/chance/ProbabilityText.h"
#include "core/study/SweepRanges.h"

namespace nuvrek {

ConventionSweepListing::ConventionSweepListing(ConventionSweep sweep) : sweep_(std::move(sweep))
{
    // The leading columns follow the order of `vary`, matching the order of each row's `settings`.
    // Those are followed by the figure columns.
    for (const SweptChoice choice : sweep_.vary)
        columns_.push_back(sweptChoiceName(choice));
    for (const SweptFigure figure : sweptFigures(sweep_))
        columns_.push_back(sweptFigureName(figure));
    // Without a chance query, chanceTexts_ stays empty.
    if (!sweep_.withChance)
        return;
    chanceTexts_.reserve(sweep_.rows.size());
    for (const SweptConvention& row : sweep_.rows) {
        const SweepFigures& figures = row.figures;
        // The expected count is written with two decimals. A missing expected count or p becomes
        // an empty string, which cell turns into an empty cell.
        chanceTexts_.push_back({figures.expected ? chance::fixedText(*figures.expected, 2) : std::string(),
                                figures.logP ? chance::probabilityText(*figures.logP) : std::string()});
    }
}

Cell ConventionSweepListing::cell(std::size_t row, std::size_t column) const
{
    const SweptConvention& swept = sweep_.rows[row];
    const std::size_t choices = sweep_.vary.size();
    // Maps the row's setting index to its name. For example, with vary {hamza} and settings[0] =
    // 1, the cell holds "seat".
    if (column < choices)
        return Cell::of(
            std::string_view(sweep_.settingNames[column][static_cast<std::size_t>(swept.settings[column])]));
    const SweepFigures& figures = swept.figures;
    switch (column - choices) {
        case 0:
            return Cell::of(figures.rows);
        case 1:
            return Cell::of(figures.words);
        case 2:
            return Cell::of(figures.letters);
        case 3:
            return Cell::of(figures.counted);
        case 4:
            return Cell::of(figures.value);
        case 5:
            return Cell::of(*figures.multiples);
        default: {
            // Figure columns after multiples map to chanceTexts_ at index 0 for the expected count
            // and 1 for p. For example, with two varied choices, column 8 reads index 0.
            const std::string& text = chanceTexts_[row][column - choices - 6];
            return text.empty() ? Cell::empty() : Cell::of(std::string_view(text));
        }
    }
}

}  // namespace nuvrek
