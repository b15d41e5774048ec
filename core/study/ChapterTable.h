// The chapter table: the sums of the figures of each chapter's selected verses.
#pragma once

#include <cstdint>
#include <vector>

#include "core/study/VerseTable.h"
#include "core/text/Text.h"

namespace nuvrek {

// The sums of the figures of one chapter's verses.
struct ChapterRow {
    // The chapter's digits as its references write them; empty for the lines
    // without a reference.
    Text chapter;
    std::int64_t verses = 0;
    std::int64_t words = 0;
    TextFigures figures;
    std::int64_t tokens = 0;
};

// One row per chapter of the selected verses, in order of first appearance.
std::vector<ChapterRow> chapterRows(const VerseTable& table, const VerseSelection& selection);

}  // namespace nuvrek
