// Building the verse table from the verse lines, and selecting its rows.
#include "core/study/VerseTable.h"

#include "core/study/Reference.h"
#include "core/study/WordTable.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

namespace nuvrek {
namespace {

VerseRow verseRow(Text line, std::int32_t index, WordTableBuilder* words, const Convention& convention)
{
    VerseRow row;
    const LineReference reference = findReference(line);
    if (reference.present()) {
        row.reference.reserve(reference.chapter.size() + 1 + reference.verse.size());
        row.reference += reference.chapter;
        row.reference += ':';
        row.reference += reference.verse;
        row.chapterSize = static_cast<std::uint32_t>(reference.chapter.size());
        row.textStart = static_cast<std::uint32_t>(reference.textStart);
    }
    row.line = std::move(line);
    forEachWord(spaceSeparators(), row.text(), [&](std::string_view word) {
        ++row.words;
        if (words)
            words->add(word, index);
    });
    row.figures = textFigures(row.text(), convention);
    return row;
}

}  // namespace

VerseTable buildVerseTable(const TextLines& verses, WordTableBuilder* words, const Convention& convention)
{
    VerseTable table;
    const std::int32_t lineCount = verses.count();
    table.rows.reserve(static_cast<std::size_t>(lineCount));
    for (std::int32_t i = 0; i < lineCount; ++i)
        table.rows.push_back(verseRow(Text(verses.fullLine(i)), i, words, convention));
    return table;
}

VerseSelection selectVerses(const VerseTable& table, std::string_view selection)
{
    VerseSelection selected;
    const auto rowCount = static_cast<std::int32_t>(table.rows.size());
    if (selection.empty()) {
        selected.rows.reserve(table.rows.size());
        for (std::int32_t i = 0; i < rowCount; ++i)
            selected.rows.push_back(i);
        return selected;
    }
    selected.withTokens = true;
    selected.tokens.assign(table.rows.size(), 0);
    SubstringFinder finder(selection);
    for (std::int32_t i = 0; i < rowCount; ++i) {
        const VerseRow& row = table.rows[static_cast<std::size_t>(i)];
        // A word is a piece of its line, so a line without the selection
        // holds no word that contains it and need not be split.
        if (!finder.foundIn(row.line))
            continue;
        selected.rows.push_back(i);
        std::int64_t tokens = 0;
        forEachWord(spaceSeparators(), row.text(), [&](std::string_view word) {
            if (finder.foundIn(word))
                ++tokens;
        });
        selected.tokens[static_cast<std::size_t>(i)] = tokens;
    }
    return selected;
}

}  // namespace nuvrek
