#include "core/study/WordTable.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/letters/LetterTable.h"
#include "core/study/TextKeys.h"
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

struct Occurrences {
    std::int64_t count = 0;
    std::int64_t verses = 0;
    std::int32_t lastVerse = -1;
};

}  // namespace

Text plainWord(std::string_view word)
{
    Text plain;
    makePlain(word, plain);
    return plain;
}

WordTable buildWordTable(const VerseTable& verses, WordForm form)
{
    // Words in order of first occurrence, and each (word, verse) pair once.
    std::vector<Text> words;
    std::vector<Occurrences> occurrences;
    std::vector<std::pair<std::int32_t, std::int32_t>> wordInVerse;
    TextMap<std::int32_t> idOf;
    Text plain;

    const auto verseCount = static_cast<std::int32_t>(verses.rows.size());
    for (std::int32_t v = 0; v < verseCount; ++v) {
        forEachWord(spaceSeparators(), verses.rows[static_cast<std::size_t>(v)].text(), [&](std::string_view word) {
            if (form == WordForm::plain) {
                makePlain(word, plain);
                if (plain.empty())
                    return;
                word = plain;
            }
            const auto [found, added] = idOf.try_emplace(word, static_cast<std::int32_t>(words.size()));
            if (added) {
                words.emplace_back(word);
                occurrences.emplace_back();
            }
            const std::int32_t id = found->second;
            Occurrences& seen = occurrences[static_cast<std::size_t>(id)];
            ++seen.count;
            if (seen.lastVerse != v) {
                seen.lastVerse = v;
                ++seen.verses;
                wordInVerse.emplace_back(id, v);
            }
        });
    }

    std::vector<std::int32_t> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        return occurrences[static_cast<std::size_t>(a)].count > occurrences[static_cast<std::size_t>(b)].count;
    });

    WordTable table;
    table.verseCount = verses.rows.size();
    table.rows.resize(words.size());
    std::vector<std::size_t> rowOf(words.size());
    std::size_t begin = 0;
    for (std::size_t r = 0; r < order.size(); ++r) {
        const auto id = static_cast<std::size_t>(order[r]);
        rowOf[id] = r;
        WordRow& row = table.rows[r];
        row.word = std::move(words[id]);
        row.count = occurrences[id].count;
        row.verses = occurrences[id].verses;
        row.figures = textFigures(row.word);
        row.versesBegin = begin;
        begin += static_cast<std::size_t>(row.verses);
    }
    // The pairs come in verse order, so each word's verses land ascending.
    table.verseRows.resize(wordInVerse.size());
    std::vector<std::size_t> next(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        next[r] = table.rows[r].versesBegin;
    for (const auto& [id, verse] : wordInVerse)
        table.verseRows[next[rowOf[static_cast<std::size_t>(id)]]++] = verse;
    return table;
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
