// The verse table: the figures of each verse line, and the rows a selection keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/study/Convention.h"
#include "core/study/TextFigures.h"
#include "core/text/Text.h"
#include "core/text/TextLines.h"

namespace nuvrek {

struct VerseTable;
class WordTableBuilder;

// The figures of one verse line, as the table gives them. Row i of a table
// is line i + 1. The views point into the table and live as long as it.
struct VerseRow {
    // The whole line, however long: a pane line reads only its first
    // LineList::maxLineBytes, a table reads every byte.
    std::string_view line;
    // "chapter:verse", or empty when the line has none.
    std::string_view reference;
    std::uint32_t textStart = 0;
    std::uint32_t chapterSize = 0;
    // Words of the text, split as the word count report splits a verse.
    std::int64_t words = 0;
    TextFigures figures;

    // The line without its reference: what every figure is computed on.
    std::string_view text() const { return line.substr(textStart); }
    // The chapter part of the reference, or empty.
    std::string_view chapter() const { return reference.substr(0, chapterSize); }
};

// The rows of a verse table, each made on request from what the table keeps:
// the lines themselves with their index (four bytes a line), and a copy of
// the convention the figures are counted under, so that a table of short
// lines costs not much more than its text. A row's figures are counted anew
// from its line each time it is asked for: a reading in line order costs one
// more reading of the text. A reference written "2|255|" is kept as "2:255"
// beside the lines.
class VerseRows {
public:
    class Iterator {
    public:
        using value_type = VerseRow;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const VerseRows* rows, std::size_t at) : rows_(rows), at_(at) {}
        VerseRow operator*() const { return (*rows_)[at_]; }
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
        const VerseRows* rows_ = nullptr;
        std::size_t at_ = 0;
    };

    // A reference kept as it is shown, for the row of a line that writes it otherwise.
    struct JoinedReference {
        std::size_t row;
        Text reference;
    };

    std::size_t size() const { return static_cast<std::size_t>(lines_.count()); }
    bool empty() const { return size() == 0; }
    VerseRow operator[](std::size_t i) const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    friend VerseTable buildVerseTable(TextLines&& verses, WordTableBuilder* words, const Convention& convention);

    TextLines lines_;
    Convention convention_;
    std::vector<JoinedReference> joined_;
};

struct VerseTable {
    VerseRows rows;
};

// One row per line of `verses`, read once, in line order, its figures
// counted under `convention`; every word of the texts is also handed to
// `words` when one is given. The table keeps the lines: it takes them over
// when it may, and copies them otherwise.
VerseTable buildVerseTable(TextLines&& verses, WordTableBuilder* words = nullptr,
                           const Convention& convention = defaultConvention());
VerseTable buildVerseTable(const LineList& verses, WordTableBuilder* words = nullptr,
                           const Convention& convention = defaultConvention());

// The rows a selection keeps. An empty selection keeps every row and counts
// no tokens; any other keeps the rows whose whole line contains it (the word
// count report's substring test) and counts, per row, the words of its text
// that contain it.
struct VerseSelection {
    // Indices into the table's rows, ascending.
    std::vector<std::int32_t> rows;
    // Whether the selection was not empty, so that tables show a tokens column.
    bool withTokens = false;
    // Indexed by table row like VerseTable::rows, 0 for a row not kept;
    // empty without a selection. A line of more such words than 32 bits
    // count is refused as too large.
    std::vector<std::uint32_t> tokens;
};

VerseSelection selectVerses(const VerseTable& table, std::string_view selection);

}  // namespace nuvrek
