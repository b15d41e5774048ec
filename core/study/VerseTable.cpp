// Building the verse table from the verse lines, and selecting its rows.
#include "core/study/VerseTable.h"

#include <algorithm>

#include "core/study/Reference.h"
#include "core/study/WordTable.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

namespace nuvrek {
namespace {

constexpr std::uint32_t letterBits = 11;
constexpr std::uint32_t wordBits = 10;
constexpr std::uint32_t longRow = ~std::uint32_t{0};

// A line's letters, counted letters and words in one 32-bit word, or
// longRow when one of them needs more bits than it has.
std::uint32_t packedCounts(const TextFigures& figures, std::int64_t words)
{
    constexpr std::int64_t letterLimit = std::int64_t{1} << letterBits;
    if (figures.letters >= letterLimit || figures.counted >= letterLimit || words >= (std::int64_t{1} << wordBits)
        || (figures.letters == letterLimit - 1 && figures.counted == letterLimit - 1))
        return longRow;
    return static_cast<std::uint32_t>(figures.letters) | (static_cast<std::uint32_t>(figures.counted) << letterBits)
           | (static_cast<std::uint32_t>(words) << (2 * letterBits));
}

template <typename Row>
const Row& rowAt(const std::vector<Row>& rows, std::size_t row)
{
    return *std::lower_bound(rows.begin(), rows.end(), row, [](const Row& kept, std::size_t i) { return kept.row < i; });
}

}  // namespace

VerseRow VerseRows::operator[](std::size_t i) const
{
    VerseRow row;
    row.line = lines_.fullLine(static_cast<std::int32_t>(i)).substr(0, LineList::maxLineBytes);
    const LineReference reference = findReference(row.line);
    if (reference.present()) {
        row.chapterSize = static_cast<std::uint32_t>(reference.chapter.size());
        row.textStart = static_cast<std::uint32_t>(reference.textStart);
        // "2:255 " holds its reference as it is shown; "2|255|" does not.
        if (row.line[reference.chapter.size()] == ':')
            row.reference = row.line.substr(0, reference.chapter.size() + 1 + reference.verse.size());
        else
            row.reference = rowAt(joined_, i).reference;
    }
    row.figures.value = values_[i];
    const std::uint32_t counts = counts_[i];
    if (counts == longRow) {
        const LongRow& kept = rowAt(longRows_, i);
        row.words = kept.words;
        row.figures = kept.figures;
    } else {
        constexpr std::uint32_t letterMask = (std::uint32_t{1} << letterBits) - 1;
        row.figures.letters = counts & letterMask;
        row.figures.counted = (counts >> letterBits) & letterMask;
        row.words = counts >> (2 * letterBits);
    }
    return row;
}

VerseTable buildVerseTable(TextLines&& verses, WordTableBuilder* words, const Convention& convention)
{
    VerseTable table;
    VerseRows& rows = table.rows;
    rows.lines_ = std::move(verses);
    const std::int32_t lineCount = rows.lines_.count();
    rows.values_.reserve(static_cast<std::size_t>(lineCount));
    rows.counts_.reserve(static_cast<std::size_t>(lineCount));
    for (std::int32_t i = 0; i < lineCount; ++i) {
        const std::string_view line = rows.lines_.fullLine(i).substr(0, LineList::maxLineBytes);
        const LineReference reference = findReference(line);
        if (reference.present() && line[reference.chapter.size()] != ':') {
            Text joined;
            joined.reserve(reference.chapter.size() + 1 + reference.verse.size());
            joined += reference.chapter;
            joined += ':';
            joined += reference.verse;
            rows.joined_.push_back({static_cast<std::size_t>(i), std::move(joined)});
        }
        const std::string_view text = line.substr(reference.textStart);
        std::int64_t wordCount = 0;
        forEachWord(spaceSeparators(), text, [&](std::string_view word) {
            ++wordCount;
            if (words)
                words->add(word, i);
        });
        const TextFigures figures = textFigures(text, convention);
        const std::uint32_t counts = packedCounts(figures, wordCount);
        if (counts == longRow)
            rows.longRows_.push_back({static_cast<std::size_t>(i), wordCount, figures});
        rows.values_.push_back(static_cast<std::int32_t>(figures.value));
        rows.counts_.push_back(counts);
    }
    return table;
}

VerseTable buildVerseTable(const LineList& verses, WordTableBuilder* words, const Convention& convention)
{
    // The table keeps the lines as they read: any list's own text, line by
    // line, or a copy of the text of a list of our own.
    if (const auto* own = dynamic_cast<const TextLines*>(&verses))
        return buildVerseTable(TextLines(*own), words, convention);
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
        const VerseRow row = table.rows[static_cast<std::size_t>(i)];
        // A word is a piece of its line, so a line without the selection
        // holds no word that contains it and need not be split.
        if (!finder.foundIn(row.line))
            continue;
        selected.rows.push_back(i);
        std::uint16_t tokens = 0;
        forEachWord(spaceSeparators(), row.text(), [&](std::string_view word) {
            if (finder.foundIn(word))
                ++tokens;
        });
        selected.tokens[static_cast<std::size_t>(i)] = tokens;
    }
    return selected;
}

}  // namespace nuvrek
