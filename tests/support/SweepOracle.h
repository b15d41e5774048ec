// A convention sweep's figures built the long way: each combination's table built under its convention and its totals row read.
#pragma once

#include <optional>
#include <vector>

#include "core/study/ConventionSweep.h"
#include "core/study/FilterWithChance.h"
#include "core/study/Listings.h"
#include "core/study/TableChance.h"
#include "core/study/WordTable.h"
#include "core/text/TextLines.h"

namespace sweeptest {

// The figures of one combination as the tables give them: its verse text
// (`lines`, read under its reading) built into the table under its
// convention with the tables' own builders, filtered by the selection and
// `value` as the tables filter, the totals read from the listing's totals
// row, and the chance from the question "multiple of" asks of those rows.
inline nuvrek::SweepFigures figuresBuiltOneByOne(const nuvrek::SweepRequest& request,
                                                 const nuvrek::SweptConvention& combination,
                                                 const nuvrek::TextLines& lines)
{
    using namespace nuvrek;
    const Convention convention(combination.choices);
    const StudyTables tables = buildStudyTables(lines, combination.form, convention);
    const TextPieces pieces = textPieces(tables.verses, convention);
    const ValueFilter rowsOnly{request.filter.value, std::nullopt};
    const VerseSelection selected = selectVerses(tables.verses, request.selection);
    const std::vector<ChapterRow> chapters = chapterRows(tables.verses, selected);
    const std::vector<std::int32_t> words = selectWords(tables.words, request.selection, combination.form);

    // The rows, and under "multiple of" the question, of the table.
    const auto filtered = [&](const ValueFilter& filter) {
        switch (request.table) {
            case ChanceTable::verses:
                return filterVerseRows(tables.verses, pieces, selected.rows, filter);
            case ChanceTable::chapters:
                return filterChapterRows(chapters, selected.withTokens, pieces, filter);
            case ChanceTable::words:
                break;
        }
        return filterWordRows(tables.words, combination.form, pieces, words, filter);
    };
    FilteredRows kept = filtered(rowsOnly);
    SweepFigures figures;
    figures.rows = static_cast<std::int64_t>(kept.rows.size());
    // The totals row's cells: words (the word table's counts), letters,
    // counted and value, by column.
    std::size_t wordsColumn = 2;
    std::optional<VerseListing> verseListing;
    std::optional<ChapterListing> chapterListing;
    std::optional<WordListing> wordListing;
    const StudyTable* listing = nullptr;
    switch (request.table) {
        case ChanceTable::verses:
            listing = &verseListing.emplace(tables.verses, selected, std::move(kept.rows), Totals::with);
            break;
        case ChanceTable::chapters:
            listing = &chapterListing.emplace(chapters, selected.withTokens, std::move(kept.rows), Totals::with);
            break;
        case ChanceTable::words:
            listing = &wordListing.emplace(tables.words, std::move(kept.rows), Totals::with);
            wordsColumn = 1;
            break;
    }
    const std::size_t total = listing->rowCount() - 1;
    figures.words = listing->cell(total, wordsColumn).number;
    figures.letters = listing->cell(total, 3).number;
    figures.counted = listing->cell(total, 4).number;
    figures.value = listing->cell(total, 5).number;
    if (request.filter.multipleOf) {
        const FilteredRows multiples = filtered(request.filter);
        const ChanceAnswers answers = answersAtOnce(*multiples.chance);
        figures.multiples = multiples.chance->multiples;
        figures.expected = answers.expected;
        figures.logP = answers.logLetters;
    }
    return figures;
}

}  // namespace sweeptest
