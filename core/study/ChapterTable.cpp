// The chapter rows, summed from the selected verses in order of first appearance.
#include "core/study/ChapterTable.h"

#include <string_view>

#include "core/text/TextHash.h"

namespace nuvrek {

std::vector<ChapterRow> chapterRows(const VerseTable& table, const VerseSelection& selection)
{
    std::vector<ChapterRow> chapters;
    // Chapter names are views into the table's references, which outlive this.
    TextViewMap<std::size_t> indexOf;
    for (const std::int32_t i : selection.rows) {
        const VerseRow& verse = table.rows[static_cast<std::size_t>(i)];
        const auto [found, added] = indexOf.try_emplace(verse.chapter(), chapters.size());
        if (added)
            chapters.emplace_back().chapter = verse.chapter();
        ChapterRow& chapter = chapters[found->second];
        ++chapter.verses;
        chapter.words += verse.words;
        chapter.figures.letters += verse.figures.letters;
        chapter.figures.counted += verse.figures.counted;
        chapter.figures.value += verse.figures.value;
        if (selection.withTokens)
            chapter.tokens += selection.tokens[static_cast<std::size_t>(i)];
    }
    return chapters;
}

}  // namespace nuvrek
