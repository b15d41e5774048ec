// The chapter rows: the verses grouped by their chapter, summed from the selected ones in order of first appearance.
#include "core/study/ChapterTable.h"

#include "core/study/VerseGroups.h"

namespace nuvrek {

std::vector<ChapterRow> chapterRows(const VerseTable& table, const VerseSelection& selection)
{
    return groupRows(table, selection, chapterGroups(table));
}

}  // namespace nuvrek
