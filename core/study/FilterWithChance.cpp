// The rows a value filter keeps from each table, and the chance question of its multiples.
#include "core/study/FilterWithChance.h"

#include <type_traits>
#include <utility>

namespace nuvrek {
namespace {

// The tables whose rows are made of verses, whose words the words null deals
// out again: `wordsOf(row)` gives a kept row's number of words.
template <typename WordsOf>
struct WordsNull {
    const TextPieces& pieces;
    WordsOf wordsOf;
};

// The word table has no words null.
struct NoWordsNull {};

// What every table's question holds, from its rows' figures: `figuresOf(row)`
// gives a kept row's, `tableValueOf(i)` the value of row i of the whole
// table, `words` the words null when the table has one.
template <typename FiguresOf, typename TableValueOf, typename Words>
FilteredRows filtered(std::vector<std::int32_t> rows, const ValueFilter& filter, bool narrowed, std::size_t tableRows,
                      FiguresOf&& figuresOf, TableValueOf&& tableValueOf, const Words& words)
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
    if constexpr (!std::is_same_v<Words, NoWordsNull>) {
        question.words = chance::Dealing{words.pieces.words, {}};
        question.words->pieces.reserve(rows.size());
        for (const std::int32_t row : rows)
            question.words->pieces.push_back(words.wordsOf(row));
    }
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

}  // namespace

FilteredRows filterVerseRows(const VerseTable& table, const TextPieces& pieces, std::vector<std::int32_t> rows,
                             const ValueFilter& filter)
{
    const auto row = [&](std::int32_t i) { return table.rows[static_cast<std::size_t>(i)]; };
    const bool narrowed = rows.size() < table.rows.size();
    const auto wordsOf = [&](std::int32_t i) { return row(i).words; };
    FilteredRows result = filtered(
        std::move(rows), filter, narrowed, table.rows.size(), [&](std::int32_t i) { return row(i).figures; },
        [&](std::size_t i) { return table.rows[i].figures.value; }, WordsNull<decltype(wordsOf)>{pieces, wordsOf});
    if (result.chance) {
        result.chance->table = ChanceTable::verses;
        result.chance->letterPool = letterPool(pieces, true);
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
        [&](std::size_t i) { return table.rows[i].figures.value; }, NoWordsNull{});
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
    const auto wordsOf = [&](std::int32_t i) { return chapter(i).words; };
    // Chapters narrowed to a selection's verses are no rows of the whole
    // table: only "value =" narrows them to a part of it.
    FilteredRows result = filtered(
        std::move(rows), filter, false, chapters.size(), [&](std::int32_t i) { return chapter(i).figures; },
        [&](std::size_t i) { return chapters[i].figures.value; }, WordsNull<decltype(wordsOf)>{pieces, wordsOf});
    if (result.chance) {
        result.chance->table = ChanceTable::chapters;
        if (figuresNarrowed)
            result.chance->narrowed = false;
        result.chance->letterPool = letterPool(pieces, true);
    }
    return result;
}

}  // namespace nuvrek
