// The word table: each distinct word of the verse texts, as written or plain, and its figures.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/study/Convention.h"
#include "core/study/TextFigures.h"
#include "core/study/VerseTable.h"
#include "core/text/Text.h"
#include "core/text/TextHash.h"

namespace nuvrek {

// How words are compared and shown: as written, or plain (without the eight
// vowel marks and the tatweel).
enum class WordForm { asWritten, plain };

// `word` without the eight vowel marks and the tatweel.
Text plainWord(std::string_view word);

// One distinct word of the verse texts.
struct WordRow {
    Text word;
    // Its occurrences.
    std::int64_t count = 0;
    // The number of verses it occurs in.
    std::int64_t verses = 0;
    // Of the word itself, once.
    TextFigures figures;
    // Where its verses start in WordTable::verseRows.
    std::size_t versesBegin = 0;
};

struct WordTable {
    // By count, highest first; ties in order of first occurrence.
    std::vector<WordRow> rows;
    // The verse table rows each word occurs in, ascending, word after word.
    std::vector<std::int32_t> verseRows;
    // The number of rows of the verse table the words were taken from.
    std::size_t verseCount = 0;

    std::span<const std::int32_t> versesOf(std::size_t row) const
    {
        return std::span(verseRows).subspan(rows[row].versesBegin, static_cast<std::size_t>(rows[row].verses));
    }
};

// Gathers the words of the verse texts, verse after verse, into a word table:
// the distinct words, split as the word count report splits a verse; in plain
// form a word left empty is dropped. Time is linear in the text, whatever its
// words.
class WordTableBuilder {
public:
    // The words' figures are counted under `convention`, which outlives the builder.
    explicit WordTableBuilder(WordForm form, const Convention& convention = defaultConvention())
        : form_(form), convention_(&convention)
    {
    }

    // One word of verse table row `verse`; rows come in ascending order.
    void add(std::string_view word, std::int32_t verse);
    // The table of the words added from a verse table of `verseCount` rows.
    WordTable finish(std::size_t verseCount) &&;

private:
    struct Occurrences {
        std::int64_t count = 0;
        std::int64_t verses = 0;
        std::int32_t lastVerse = -1;
    };

    WordForm form_;
    const Convention* convention_;
    // Words in order of first occurrence, and each (word, verse) pair once.
    std::vector<Text> words_;
    std::vector<Occurrences> occurrences_;
    std::vector<std::pair<std::int32_t, std::int32_t>> wordInVerse_;
    TextMap<std::int32_t> idOf_;
    Text plain_;
};

// The words of the texts of `verses` (references left out), their figures
// counted under `convention`.
WordTable buildWordTable(const VerseTable& verses, WordForm form, const Convention& convention = defaultConvention());

// Both tables, from one reading of the verse lines, counted under `convention`.
struct StudyTables {
    VerseTable verses;
    WordTable words;
};
StudyTables buildStudyTables(const TextLines& verses, WordForm form,
                             const Convention& convention = defaultConvention());

// The rows whose word contains `selection` (made plain first in plain form),
// in table order; every row for an empty selection.
std::vector<std::int32_t> selectWords(const WordTable& table, std::string_view selection, WordForm form);

// How many verses hold at least one of the words at `rows`.
std::int64_t versesHoldingAny(const WordTable& table, std::span<const std::int32_t> rows);

}  // namespace nuvrek
