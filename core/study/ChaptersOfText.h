// The chapter table read straight from the verse text, without a table of its verses.
#pragma once

#include <string_view>
#include <vector>

#include "core/study/ChapterTable.h"
#include "core/study/Convention.h"

namespace nuvrek {

// The rows that chapterRows gives for the verse table of `text` and the
// selection `selection` (one row per chapter of the verses that hold it, in
// order of first appearance, each with the sums of their figures), made in
// one pass over the lines of `text` as TextLines reads them. Each verse is
// counted and added to its chapter's row, and only the rows are kept: the
// memory is the text's and the chapters', where the verse table holds four
// bytes a line for its index, and its selection and grouping four more each.
std::vector<ChapterRow> chapterRowsOfText(std::string_view text, std::string_view selection,
                                          const Convention& convention);

}  // namespace nuvrek
