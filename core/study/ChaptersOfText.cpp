// Summing each verse of a text into its chapter's row as the lines are read.
#include "core/study/ChaptersOfText.h"

#include <cstdint>
#include <limits>

#include "core/errors.h"
#include "core/study/Reference.h"
#include "core/text/Text.h"
#include "core/text/TextHash.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

namespace nuvrek {
namespace {

// Calls onLine(line) for each line of `text` as TextLines has them: the
// pieces between line breaks (CR LF, or CR or LF alone), a break at the end
// of the text ending the last line rather than starting an empty one.
template <typename OnLine>
void forEachLine(std::string_view text, OnLine&& onLine)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const LineBreak lineBreak = nextLineBreak(text, start);
        onLine(text.substr(start, lineBreak.end - start));
        if (!lineBreak.found())
            return;
        start = lineBreak.next;
    }
}

}  // namespace

std::vector<ChapterRow> chapterRowsOfText(std::string_view text, std::string_view selection,
                                          const Convention& convention)
{
    std::vector<ChapterRow> rows;
    // Chapter names are views into the text, which outlives this.
    TextViewMap<std::size_t> rowOf;
    const bool withTokens = !selection.empty();
    SubstringFinder finder(selection);
    forEachLine(text, [&](std::string_view line) {
        // A word is a piece of its line, so a line without the selection
        // holds no word that contains it (selectVerses' test).
        if (withTokens && !finder.foundIn(line))
            return;
        const LineReference reference = findReference(line);
        const std::string_view verse = line.substr(reference.textStart);
        const auto [found, added] = rowOf.try_emplace(reference.chapter, rows.size());
        if (added)
            rows.emplace_back().chapter = Text(found->first);
        ChapterRow& sums = rows[found->second];
        ++sums.verses;
        std::uint32_t tokens = 0;
        forEachWord(spaceSeparators(), verse, [&](std::string_view word) {
            ++sums.words;
            if (!withTokens || !finder.foundIn(word))
                return;
            if (tokens == std::numeric_limits<std::uint32_t>::max())
                throw ETextTooLarge::moreWordsThan(tokens);
            ++tokens;
        });
        sums.tokens += tokens;
        const TextFigures figures = textFigures(verse, convention);
        sums.figures.letters += figures.letters;
        sums.figures.counted += figures.counted;
        sums.figures.value += figures.value;
    });
    return rows;
}

}  // namespace nuvrek
