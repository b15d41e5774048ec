// Two verse texts compared figure by figure: their verses or chapters paired, and what differs in each pair.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/study/ChapterTable.h"
#include "core/study/VerseTable.h"

namespace nuvrek {

// How the verses of the two texts are paired.
enum class Pairing {
    // Line i of A with line i of B: when either text has no reference.
    byLine,
    // By reference, when both texts have references: the n-th line of A
    // with a reference with the n-th line of B with the same one, the
    // lines without a reference among themselves in the same way.
    byReference,
    // Chapters by their names.
    byChapter,
};

// Which texts hold a row.
enum class Presence { both, onlyInA, onlyInB };

// One row of a comparison: a pair, or a verse (chapter) of one text alone.
struct ComparedRow {
    Presence presence = Presence::both;
    // The row of each text's table (verse rows, or chapter rows under
    // Pairing::byChapter); -1 for the text that does not hold it.
    std::int32_t a = -1;
    std::int32_t b = -1;
    // Whether any figure differs (always for a row of one text), and
    // whether the texts differ (verses only; false for chapters).
    bool figuresDiffer = false;
    bool textDiffers = false;
};

// The figures a comparison sets side by side, in the order its columns
// show them: verses (chapters only), words, letters, counted, value.
using ComparedFigures = std::array<std::int64_t, 5>;

struct Comparison {
    Pairing pairing = Pairing::byLine;
    // In A's order; a row of B alone comes after the pair of the B verse
    // before it (at the start when none is paired), in B's order.
    std::vector<ComparedRow> rows;
    // How many pairs there are, how many of them differ in a figure, how
    // many more differ in their text alone, and the rows of one text.
    std::int64_t pairs = 0;
    std::int64_t differInFigures = 0;
    std::int64_t differInTextAlone = 0;
    std::int64_t onlyInA = 0;
    std::int64_t onlyInB = 0;
};

// The verses of two tables, built under the same convention, paired by
// reference when both have references, else by line. Linear in the rows.
Comparison compareVerses(const VerseTable& a, const VerseTable& b);

// The chapters of two texts (chapterRows of all their verses), paired by
// name.
Comparison compareChapters(const std::vector<ChapterRow>& a, const std::vector<ChapterRow>& b);

ComparedFigures comparedFigures(const VerseRow& verse);
ComparedFigures comparedFigures(const ChapterRow& chapter);

// How often each byte occurs in the texts of a table's verses, references
// left out: the character account of a comparison.
std::array<std::uint64_t, 256> textByteCounts(const VerseTable& table);

}  // namespace nuvrek
