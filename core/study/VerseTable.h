// The verse table: the figures of each verse line, and the rows a selection keeps.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/study/Convention.h"
#include "core/study/TextFigures.h"
#include "core/text/Text.h"
#include "core/text/TextLines.h"

namespace nuvrek {

// The figures of one verse line. Row i of a table is line i + 1.
struct VerseRow {
    // The whole line, however long: a pane line reads only its first
    // LineList::maxLineBytes, a table reads every byte.
    Text line;
    // "chapter:verse", or empty when the line has none.
    Text reference;
    std::uint32_t textStart = 0;
    std::uint32_t chapterSize = 0;
    // Words of the text, split as the word count report splits a verse.
    std::int64_t words = 0;
    TextFigures figures;

    // The line without its reference: what every figure is computed on.
    std::string_view text() const { return std::string_view(line).substr(textStart); }
    // The chapter part of the reference, or empty.
    std::string_view chapter() const { return std::string_view(reference).substr(0, chapterSize); }
};

struct VerseTable {
    std::vector<VerseRow> rows;
};

class WordTableBuilder;

// One row per line of `verses`, read once and whole, in line order, its
// figures counted under `convention`; every word of the texts is also handed
// to `words` when one is given.
VerseTable buildVerseTable(const TextLines& verses, WordTableBuilder* words = nullptr,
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
    // empty without a selection.
    std::vector<std::int64_t> tokens;
};

VerseSelection selectVerses(const VerseTable& table, std::string_view selection);

}  // namespace nuvrek
