// Gathering the word table, making words plain, and selecting its rows.
#include "core/study/WordTable.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/letters/LetterTable.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

namespace nuvrek {
namespace {

constexpr int tatweelEntry = 26;

const std::array<bool, 256>& droppedInPlainForm()
{
    static const std::array<bool, 256> dropped = [] {
        std::array<bool, 256> built{};
        built[letterTableByte(tatweelEntry)] = true;
        for (int entry = countedLetterCount; entry < letterTableSize; ++entry)
            built[letterTableByte(entry)] = true;
        return built;
    }();
    return dropped;
}

void makePlain(std::string_view word, Text& out)
{
    const auto& dropped = droppedInPlainForm();
    out.clear();
    for (const char c : word)
        if (!dropped[static_cast<unsigned char>(c)])
            out += c;
}

}  // namespace

Text plainWord(std::string_view word)
{
    Text plain;
    makePlain(word, plain);
    return plain;
}

void WordTableBuilder::add(std::string_view word, std::int32_t verse)
{
    if (form_ == WordForm::plain) {
        makePlain(word, plain_);
        if (plain_.empty())
            return;
        word = plain_;
    }
    const auto [found, added] = idOf_.try_emplace(word, static_cast<std::int32_t>(words_.size()));
    if (added) {
        words_.emplace_back(word);
        occurrences_.emplace_back();
    }
    const std::int32_t id = found->second;
    Occurrences& seen = occurrences_[static_cast<std::size_t>(id)];
    ++seen.count;
    if (seen.lastVerse != verse) {
        seen.lastVerse = verse;
        ++seen.verses;
        wordInVerse_.emplace_back(id, verse);
    }
}

WordTable WordTableBuilder::finish(std::size_t verseCount) &&
{
    std::vector<std::int32_t> order(words_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        return occurrences_[static_cast<std::size_t>(a)].count > occurrences_[static_cast<std::size_t>(b)].count;
    });

    WordTable table;
    table.verseCount = verseCount;
    table.rows.resize(words_.size());
    std::vector<std::size_t> next(words_.size());
    std::size_t begin = 0;
    for (std::size_t r = 0; r < order.size(); ++r) {
        const auto id = static_cast<std::size_t>(order[r]);
        WordRow& row = table.rows[r];
        row.word = std::move(words_[id]);
        row.count = occurrences_[id].count;
        row.verses = occurrences_[id].verses;
        row.figures = textFigures(row.word, *convention_);
        row.versesBegin = begin;
        next[id] = begin;
        begin += static_cast<std::size_t>(row.verses);
    }
    // The pairs come in verse order, so each word's verses land ascending.
    table.verseRows.resize(wordInVerse_.size());
    for (const auto& [id, verse] : wordInVerse_)
        table.verseRows[next[static_cast<std::size_t>(id)]++] = verse;
    return table;
}

WordTable buildWordTable(const VerseTable& verses, WordForm form, const Convention& convention)
{
    WordTableBuilder builder(form, convention);
    const auto verseCount = static_cast<std::int32_t>(verses.rows.size());
    for (std::int32_t v = 0; v < verseCount; ++v)
        forEachWord(spaceSeparators(), verses.rows[static_cast<std::size_t>(v)].text(),
                    [&](std::string_view word) { builder.add(word, v); });
    return std::move(builder).finish(verses.rows.size());
}

StudyTables buildStudyTables(const TextLines& verses, WordForm form, const Convention& convention)
{
    WordTableBuilder words(form, convention);
    StudyTables tables;
    tables.verses = buildVerseTable(verses, &words, convention);
    tables.words = std::move(words).finish(tables.verses.rows.size());
    return tables;
}

std::vector<std::int32_t> selectWords(const WordTable& table, std::string_view selection, WordForm form)
{
    std::vector<std::int32_t> rows;
    const auto rowCount = static_cast<std::int32_t>(table.rows.size());
    if (selection.empty()) {
        rows.resize(table.rows.size());
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }
    SubstringFinder finder(form == WordForm::plain ? plainWord(selection) : Text(selection));
    for (std::int32_t r = 0; r < rowCount; ++r)
        if (finder.foundIn(table.rows[static_cast<std::size_t>(r)].word))
            rows.push_back(r);
    return rows;
}

std::int64_t versesHoldingAny(const WordTable& table, std::span<const std::int32_t> rows)
{
    std::vector<bool> held(table.verseCount);
    std::int64_t count = 0;
    for (const std::int32_t row : rows)
        for (const std::int32_t verse : table.versesOf(static_cast<std::size_t>(row)))
            if (!held[static_cast<std::size_t>(verse)]) {
                held[static_cast<std::size_t>(verse)] = true;
                ++count;
            }
    return count;
}

}  // namespace nuvrek
