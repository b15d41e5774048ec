// The word table: each distinct word of the verse texts, as written or plain, and its figures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/study/Convention.h"
#include "core/study/TextFigures.h"
#include "core/study/ValueFilter.h"
#include "core/study/VerseTable.h"
#include "core/text/LineStarts.h"
#include "core/text/Text.h"
#include "core/text/TextHash.h"

namespace nuvrek {

// How words are compared and shown: as written, or plain (without the eight
// vowel marks and the tatweel).
enum class WordForm { asWritten, plain };

// `word` without the eight vowel marks and the tatweel.
Text plainWord(std::string_view word);

struct WordTable;
class SubstringFinder;

// Whether a word table keeps which verses each word occurs in (four bytes
// for each word of each verse), which the totals row's count of verses and
// WordTable::versesOf read; its "verses" column is counted either way.
enum class VersePairs { kept, dropped };

// One distinct word of the verse texts, as the table gives it; the view
// lives as long as the table.
struct WordRow {
    std::string_view word;
    // Its occurrences.
    std::int64_t count = 0;
    // The number of verses it occurs in.
    std::int64_t verses = 0;
    // Of the word itself, once.
    TextFigures figures;
};

// The rows of a word table, each made on request from what the table keeps:
// every distinct word once, back to back, with where it starts, its two
// counts and its verses, some 20 bytes a word beside its spelling. Its
// figures are counted again when asked for, under the table's own copy of
// the convention.
class WordRows {
public:
    class Iterator {
    public:
        using value_type = WordRow;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const WordRows* rows, std::size_t at) : rows_(rows), at_(at) {}
        WordRow operator*() const { return (*rows_)[at_]; }
        Iterator& operator++()
        {
            ++at_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const WordRows* rows_ = nullptr;
        std::size_t at_ = 0;
    };

    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    WordRow operator[](std::size_t row) const;
    std::string_view word(std::size_t row) const { return spelled(order_[row]); }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    friend class WordTableBuilder;
    friend struct WordTable;
    friend std::int64_t versesHoldingAny(const WordTable& table, std::span<const std::int32_t> rows);

    std::string_view spelled(std::uint32_t id) const;

    Convention convention_;
    // Words by number (in order of first occurrence): spellings, their
    // counts, and each (word, verse) pair once, in verse order: the words
    // of each verse that holds any, from pairStart_ on.
    std::string spelling_;
    LineStarts spellingStart_;
    std::vector<std::uint32_t> count_;
    std::vector<std::uint32_t> verses_;
    std::vector<std::uint32_t> pairWord_;
    std::vector<std::int32_t> pairVerse_;
    std::vector<std::size_t> pairStart_;
    VersePairs pairs_ = VersePairs::kept;
    // The word of each row: by count, highest first; ties in order of first
    // occurrence.
    std::vector<std::uint32_t> order_;
};

struct WordTable {
    // By count, highest first; ties in order of first occurrence.
    WordRows rows;
    // The number of rows of the verse table the words were taken from.
    std::size_t verseCount = 0;

    // The verse table rows the word of `row` occurs in, ascending; a table
    // whose pairs were dropped throws std::logic_error.
    std::vector<std::int32_t> versesOf(std::size_t row) const;
};

// Gathers the words of the verse texts, verse after verse, into a word table:
// the distinct words, split as the word count report splits a verse; in plain
// form a word left empty is dropped. Time is linear in the text, whatever its
// words.
class WordTableBuilder {
public:
    explicit WordTableBuilder(WordForm form, const Convention& convention = defaultConvention(),
                              VersePairs pairs = VersePairs::kept);
    WordTableBuilder(const WordTableBuilder&) = delete;
    WordTableBuilder& operator=(const WordTableBuilder&) = delete;

    // Room for `words` distinct words of `bytes` bytes in all, at most.
    void reserve(std::size_t words, std::size_t bytes);
    // One word of verse table row `verse`; rows come in ascending order.
    void add(std::string_view word, std::int32_t verse);
    // The table of the words added from a verse table of `verseCount` rows.
    WordTable finish(std::size_t verseCount) &&;

private:
    // Both hash and compare a word's number by its spelling, and take a word
    // as it is, so that the table holds numbers alone.
    struct Hash {
        using is_transparent = void;
        const WordRows* rows;
        std::size_t operator()(std::string_view word) const { return TextHash{}(word); }
        std::size_t operator()(std::uint32_t id) const { return (*this)(rows->spelled(id)); }
    };
    struct Equal {
        using is_transparent = void;
        const WordRows* rows;
        std::string_view of(std::string_view word) const { return word; }
        std::string_view of(std::uint32_t id) const { return rows->spelled(id); }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const
        {
            return TextKeyEqual{}(of(a), of(b));
        }
    };

    WordForm form_;
    // Held where the table's numbers can find it as it grows.
    std::unique_ptr<WordRows> rows_;
    HashSet<std::uint32_t, Hash, Equal> numbers_;
    // Which words the current verse holds already: a bit a word, cleared
    // through the verse's pairs when the next verse starts.
    std::vector<std::uint64_t> inVerse_;
    // The current verse's words when the pairs are dropped.
    std::vector<std::uint32_t> verseWords_;
    std::int32_t verse_ = -1;
    Text plain_;
};

// The words of the verse lines of a text whose every break is CR LF, read
// straight from it, as the verse table's rows would give them: for the
// tables that need no verse table.
WordTable buildWordTable(std::string_view crLfText, WordForm form, const Convention& convention = defaultConvention(),
                         VersePairs pairs = VersePairs::kept);

// The words of the texts of `verses` (references left out), their figures
// counted under `convention`.
WordTable buildWordTable(const VerseTable& verses, WordForm form, const Convention& convention = defaultConvention());

// Both tables, from one reading of the verse lines, counted under `convention`.
struct StudyTables {
    VerseTable verses;
    WordTable words;
};
StudyTables buildStudyTables(const LineList& verses, WordForm form, const Convention& convention = defaultConvention());
// The same, the verse table taking the lines over.
StudyTables buildStudyTables(TextLines&& verses, WordForm form, const Convention& convention = defaultConvention());

// The rows whose word contains `selection` (made plain first in plain form),
// in table order; every row for an empty selection.
std::vector<std::int32_t> selectWords(const WordTable& table, std::string_view selection, WordForm form);

// How many verses hold at least one of the words at `rows`; a table whose
// pairs were dropped throws std::logic_error.
std::int64_t versesHoldingAny(const WordTable& table, std::span<const std::int32_t> rows);

// Whether a word, spelled as a word table of `form` spells it, is a row that
// selectWords(selection) and then `filter`'s "value =" and "multiple of"
// keep, the figures counted under `convention`.
class WordRowTest {
public:
    WordRowTest(std::string_view selection, WordForm form, const ValueFilter& filter, const Convention& convention);
    bool operator()(std::string_view word) const;

private:
    // None for an empty selection, which keeps every word; shared, so that
    // the test can be copied into a std::function.
    std::shared_ptr<SubstringFinder> finder_;
    ValueFilter filter_;
    Convention convention_;
};

// How many verse lines of `crLfText` hold at least one word that `listed`
// keeps, each word taken as buildWordTable(crLfText, form) takes it: the
// count versesHoldingAny gives, read again from the text instead of held for
// each word of each verse. Time is linear in the text; nothing is held.
std::int64_t versesHoldingAny(std::string_view crLfText, WordForm form,
                              const std::function<bool(std::string_view word)>& listed);

}  // namespace nuvrek
