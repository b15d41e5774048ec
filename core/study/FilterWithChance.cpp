// The rows a value filter keeps from each table, and the chance question of its multiples.
#include "core/study/FilterWithChance.h"

#include <utility>

namespace nuvrek {
namespace {

// What every table's question holds, from its rows' figures: `figuresOf(row)`
// gives a kept row's, `tableValueOf(i)` the value of row i of the whole table.
template <typename FiguresOf, typename TableValueOf>
FilteredRows filtered(std::vector<std::int32_t> rows, const ValueFilter& filter, bool narrowed, std::size_t tableRows,
                      FiguresOf&& figuresOf, TableValueOf&& tableValueOf)
{
    const auto valueOf = [&](std::int32_t row) { return figuresOf(row).value; };
    filterByValue(rows, ValueFilter{filter.value, std::nullopt}, valueOf);
    if (!filter.multipleOf)
        return {std::move(rows), std::nullopt};
    ChanceQuestion question;
    question.divisor = *filter.multipleOf;
    question.rows = static_cast<std::int64_t>(rows.size());
    question.rowLetters.reserve(rows.size());
    for (const std::int32_t row : rows)
        question.rowLetters.push_back(figuresOf(row).counted);
    const ValueFilter multiples{std::nullopt, filter.multipleOf};
    filterByValue(rows, multiples, valueOf);
    question.multiples = static_cast<std::int64_t>(rows.size());
    question.narrowed = narrowed || filter.value.has_value();
    if (question.narrowed) {
        question.tableRows = static_cast<std::int64_t>(tableRows);
        for (std::size_t i = 0; i < tableRows; ++i)
            question.tableMultiples += multiples.keeps(tableValueOf(i)) ? 1 : 0;
    }
    return {std::move(rows), std::move(question)};
}

// The words of each row the question kept, for the words null.
template <typename WordsOf>
chance::Dealing wordDealing(const TextPieces& pieces, const std::vector<std::int32_t>& keptBeforeMultiples,
                            WordsOf&& wordsOf)
{
    chance::Dealing dealing{pieces.words, {}};
    dealing.pieces.reserve(keptBeforeMultiples.size());
    for (const std::int32_t row : keptBeforeMultiples)
        dealing.pieces.push_back(wordsOf(row));
    return dealing;
}

}  // namespace

FilteredRows filterVerseRows(const VerseTable& table, const TextPieces& pieces, std::vector<std::int32_t> rows,
                             const ValueFilter& filter)
{
    const auto row = [&](std::int32_t i) -> const VerseRow& { return table.rows[static_cast<std::size_t>(i)]; };
    const bool narrowed = rows.size() < table.rows.size();
    std::vector<std::int32_t> ofTheValue;
    if (filter.multipleOf) {
        ofTheValue = rows;
        filterByValue(ofTheValue, ValueFilter{filter.value, std::nullopt},
                      [&](std::int32_t i) { return row(i).figures.value; });
    }
    FilteredRows result = filtered(
        std::move(rows), filter, narrowed, table.rows.size(), [&](std::int32_t i) { return row(i).figures; },
        [&](std::size_t i) { return table.rows[i].figures.value; });
    if (result.chance) {
        result.chance->table = ChanceTable::verses;
        result.chance->letterPool = letterPool(pieces, true);
        result.chance->words = wordDealing(pieces, ofTheValue, [&](std::int32_t i) { return row(i).words; });
    }
    return result;
}

FilteredRows filterWordRows(const WordTable& table, WordForm form, const TextPieces& pieces,
                            std::vector<std::int32_t> rows, const ValueFilter& filter)
{
    const bool narrowed = rows.size() < table.rows.size();
    FilteredRows result = filtered(
        std::move(rows), filter, narrowed, table.rows.size(),
        [&](std::int32_t i) { return table.rows[static_cast<std::size_t>(i)].figures; },
        [&](std::size_t i) { return table.rows[i].figures.value; });
    if (result.chance) {
        result.chance->table = ChanceTable::words;
        result.chance->letterPool = letterPool(pieces, form == WordForm::asWritten);
    }
    return result;
}

FilteredRows filterChapterRows(const std::vector<ChapterRow>& chapters, bool figuresNarrowed, const TextPieces& pieces,
                               const ValueFilter& filter)
{
    std::vector<std::int32_t> rows(chapters.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<std::int32_t>(i);
    const auto chapter = [&](std::int32_t i) -> const ChapterRow& { return chapters[static_cast<std::size_t>(i)]; };
    std::vector<std::int32_t> ofTheValue;
    if (filter.multipleOf) {
        ofTheValue = rows;
        filterByValue(ofTheValue, ValueFilter{filter.value, std::nullopt},
                      [&](std::int32_t i) { return chapter(i).figures.value; });
    }
    // Chapters narrowed to a selection's verses are no rows of the whole
    // table: only "value =" narrows them to a part of it.
    FilteredRows result = filtered(
        std::move(rows), filter, false, chapters.size(), [&](std::int32_t i) { return chapter(i).figures; },
        [&](std::size_t i) { return chapters[i].figures.value; });
    if (result.chance) {
        result.chance->table = ChanceTable::chapters;
        if (figuresNarrowed)
            result.chance->narrowed = false;
        result.chance->letterPool = letterPool(pieces, true);
        result.chance->words = wordDealing(pieces, ofTheValue, [&](std::int32_t i) { return chapter(i).words; });
    }
    return result;
}

}  // namespace nuvrek
