// Building the verse table from the verse lines, and selecting its rows.
#include "core/study/VerseTable.h"

#include <algorithm>
#include <limits>

#include "core/errors.h"
#include "core/study/Reference.h"
#include "core/study/WordTable.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

namespace nuvrek {
namespace {

// `joined` is in ascending row order, since the builder appends in line order, and the caller asks
// only for a row whose reference does not use a colon, for which the builder stored an entry; the
// search therefore lands on that row's own entry.
const VerseRows::JoinedReference& joinedAt(const std::vector<VerseRows::JoinedReference>& joined, std::size_t row)
{
    return *std::lower_bound(joined.begin(), joined.end(), row,
                             [](const VerseRows::JoinedReference& kept, std::size_t i) { return kept.row < i; });
}

}  // namespace

// Nothing of the row is stored: the reference is found again, and the words and figures are
// counted anew on every call.
VerseRow VerseRows::operator[](std::size_t i) const
{
    VerseRow row;
    row.line = lines_.fullLine(static_cast<std::int32_t>(i));
    const LineReference reference = findReference(row.line);
    if (reference.present()) {
        row.chapterSize = static_cast<std::uint32_t>(reference.chapter.size());
        row.textStart = static_cast<std::uint32_t>(reference.textStart);
        // "2:255 " holds its reference as it is shown; "2|255|" does not.
        if (row.line[reference.chapter.size()] == ':')
            row.reference = row.line.substr(0, reference.chapter.size() + 1 + reference.verse.size());
        else
            row.reference = joinedAt(joined_, i).reference;
    }
    // Words and figures are counted on the text after the reference, never on the reference
    // itself.
    forEachWord(spaceSeparators(), row.text(), [&](std::string_view) { ++row.words; });
    row.figures = textFigures(row.text(), convention_);
    return row;
}

VerseTable buildVerseTable(TextLines&& verses, WordTableBuilder* words, const Convention& convention)
{
    VerseTable table;
    VerseRows& rows = table.rows;
    rows.lines_ = std::move(verses);
    rows.convention_ = convention;
    const std::int32_t lineCount = rows.lines_.count();
    for (std::int32_t i = 0; i < lineCount; ++i) {
        const std::string_view line = rows.lines_.fullLine(i);
        const LineReference reference = findReference(line);
        // Only a reference not written with a colon needs a joined copy; "2|255|" becomes "2:255",
        // stored under its row index so that joinedAt can find it.
        if (reference.present() && line[reference.chapter.size()] != ':') {
            Text joined;
            joined.reserve(reference.chapter.size() + 1 + reference.verse.size());
            joined += reference.chapter;
            joined += ':';
            joined += reference.verse;
            rows.joined_.push_back({static_cast<std::size_t>(i), std::move(joined)});
        }
        // The words builder gets the same text the row's figures use, split the same way, with the
        // line's index.
        if (words)
            forEachWord(spaceSeparators(), line.substr(reference.textStart),
                        [&](std::string_view word) { words->add(word, i); });
    }
    return table;
}

VerseTable buildVerseTable(const LineList& verses, WordTableBuilder* words, const Convention& convention)
{
    // The table keeps the lines as they read: any list's own text, line by
    // line, or a copy of the text of a list of our own.
    if (const auto* own = dynamic_cast<const TextLines*>(&verses))
        return buildVerseTable(TextLines(*own), words, convention);
    // `scratch` is handed to lineView for each line, and each line's text is appended to `copy`.
    TextLines copy;
    Text scratch;
    const std::int32_t lineCount = verses.count();
    for (std::int32_t i = 0; i < lineCount; ++i)
        copy.append(verses.lineView(i, scratch));
    return buildVerseTable(std::move(copy), words, convention);
}

VerseSelection selectVerses(const VerseTable& table, std::string_view selection)
{
    VerseSelection selected;
    const auto rowCount = static_cast<std::int32_t>(table.rows.size());
    // An empty selection keeps every row in order, leaves `withTokens` false and `tokens` empty.
    if (selection.empty()) {
        selected.rows.reserve(table.rows.size());
        for (std::int32_t i = 0; i < rowCount; ++i)
            selected.rows.push_back(i);
        return selected;
    }
    selected.withTokens = true;
    // Rows that do not contain the selection keep a token count of 0.
    selected.tokens.assign(table.rows.size(), 0);
    SubstringFinder finder(selection);
    for (std::int32_t i = 0; i < rowCount; ++i) {
        // Building the row also counts its figures, though only its line and text are used here.
        const VerseRow row = table.rows[static_cast<std::size_t>(i)];
        // A word is a piece of its line, so a line without the selection
        // holds no word that contains it and need not be split.
        if (!finder.foundIn(row.line))
            continue;
        selected.rows.push_back(i);
        std::uint32_t tokens = 0;
        forEachWord(spaceSeparators(), row.text(), [&](std::string_view word) {
            if (!finder.foundIn(word))
                return;
            // The check comes before the increment, so the count is refused rather than allowed to
            // wrap past 32 bits.
            if (tokens == std::numeric_limits<std::uint32_t>::max())
                throw ETextTooLarge::moreWordsThan(tokens);
            ++tokens;
        });
        selected.tokens[static_cast<std::size_t>(i)] = tokens;
    }
    return selected;
}

}  // namespace nuvrek
