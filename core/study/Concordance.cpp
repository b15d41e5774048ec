// Building the concordance from the verses, and sorting its rows by the words before or after.
#include "core/study/Concordance.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/study/Reference.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"

namespace nuvrek {
namespace {

constexpr std::array<std::string_view, 5> concordanceColumns = {"line", "reference", "before", "match", "after"};

std::size_t endOf(std::string_view piece, std::string_view text)
{
    return static_cast<std::size_t>(piece.data() - text.data()) + piece.size();
}

std::size_t startOf(std::string_view piece, std::string_view text)
{
    return static_cast<std::size_t>(piece.data() - text.data());
}

// The words [first, end) of `words` as they stand in `text`, the separators
// between them included.
std::string_view wordsAsWritten(std::string_view text, const std::vector<std::string_view>& words, std::size_t first,
                                std::size_t end)
{
    if (first >= end)
        return {};
    const std::size_t start = startOf(words[first], text);
    return text.substr(start, endOf(words[end - 1], text) - start);
}

// Within a line, the views' places in its text give the reading order.
bool inLineOrder(const ConcordanceRow& a, const ConcordanceRow& b)
{
    return a.line != b.line ? a.line < b.line : std::less<>()(a.match.data(), b.match.data());
}

// The indices of `rows` in the order `compare` (below zero when a comes
// first) gives, reversed when descending; rows it holds equal stay in
// reading order.
template <typename Compare>
std::vector<std::uint32_t> rowsInOrder(const std::vector<ConcordanceRow>& rows, bool descending, Compare compare)
{
    std::vector<std::uint32_t> indices(rows.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint32_t>(i);
    std::sort(indices.begin(), indices.end(), [&](std::uint32_t i, std::uint32_t j) {
        const ConcordanceRow& a = rows[i];
        const ConcordanceRow& b = rows[j];
        if (const int cmp = compare(a, b); cmp != 0)
            return descending ? cmp > 0 : cmp < 0;
        return inLineOrder(a, b);
    });
    return indices;
}

// A row's words on one side of its match: how many, the index of the one
// read first, and the step to the next.
struct WordRun {
    std::size_t count;
    std::size_t first;
    std::ptrdiff_t step;

    std::size_t at(std::size_t k) const
    {
        return first + static_cast<std::size_t>(step * static_cast<std::ptrdiff_t>(k));
    }
};

// Compares two rows word by word along the run `runOf` gives each: below
// zero when a's words come first, a run that is a prefix of the other first.
template <typename RunOf>
class WordsCompared {
public:
    WordsCompared(const std::vector<std::string_view>& words, RunOf runOf) : words_(words), runOf_(runOf) {}

    int operator()(const ConcordanceRow& a, const ConcordanceRow& b) const
    {
        const WordRun runA = runOf_(a);
        const WordRun runB = runOf_(b);
        for (std::size_t k = 0; k < std::min(runA.count, runB.count); ++k) {
            if (const int cmp = words_[runA.at(k)].compare(words_[runB.at(k)]); cmp != 0)
                return cmp;
        }
        return runA.count < runB.count ? -1 : runA.count > runB.count ? 1 : 0;
    }

private:
    const std::vector<std::string_view>& words_;
    RunOf runOf_;
};

// Appends the rows of one verse whose text holds the selection at `found`.
void addVerse(Concordance& concordance, SubstringFinder& finder, std::int32_t line, std::string_view reference,
              std::string_view text, std::size_t found, std::size_t context)
{
    std::vector<std::string_view>& words = concordance.words;
    const std::size_t lineWords = words.size();
    forEachWord(spaceSeparators(), text, [&](std::string_view word) { words.push_back(word); });
    const std::size_t wordsEnd = words.size();
    const std::size_t patternSize = finder.pattern().size();

    std::size_t first = lineWords;  // the first word that ends after the occurrence starts
    for (std::size_t at = found; at != std::string_view::npos; at = finder.findIn(text, at + patternSize)) {
        const std::size_t matchEnd = at + patternSize;
        while (first < wordsEnd && endOf(words[first], text) <= at)
            ++first;
        std::size_t last = first;  // one past the last word that starts before the occurrence ends
        while (last < wordsEnd && startOf(words[last], text) < matchEnd)
            ++last;
        std::size_t start = at;
        std::size_t end = matchEnd;
        if (first < last) {
            start = std::min(start, startOf(words[first], text));
            end = std::max(end, endOf(words[last - 1], text));
        }
        ConcordanceRow row;
        row.line = line;
        row.reference = reference;
        row.beforeFirst = static_cast<std::uint32_t>(first - std::min(context, first - lineWords));
        row.beforeEnd = static_cast<std::uint32_t>(first);
        row.afterFirst = static_cast<std::uint32_t>(last);
        row.afterEnd = static_cast<std::uint32_t>(last + std::min(context, wordsEnd - last));
        row.before = wordsAsWritten(text, words, row.beforeFirst, row.beforeEnd);
        row.match = text.substr(start, end - start);
        row.after = wordsAsWritten(text, words, row.afterFirst, row.afterEnd);
        concordance.rows.push_back(row);
    }
}

}  // namespace

Concordance buildConcordance(const TextLines& verses, std::string_view selection, std::size_t context)
{
    Concordance concordance;
    SubstringFinder finder(selection);
    if (finder.pattern().empty())
        return concordance;
    const std::int32_t lineCount = verses.count();
    for (std::int32_t i = 0; i < lineCount; ++i) {
        const std::string_view line = verses.fullLine(i);
        const LineReference reference = findReference(line);
        // The text ends at a NUL byte, as everywhere a verse is read.
        const std::string_view text = upToFirstNul(line.substr(reference.textStart));
        const std::size_t found = finder.findIn(text);
        if (found == std::string_view::npos)
            continue;
        // Only the verses that hold the selection are kept, each once.
        const Text& kept = concordance.texts.emplace_back(line);
        std::string_view referenceText;
        if (reference.present()) {
            Text& joined = concordance.texts.emplace_back();
            joined.reserve(reference.chapter.size() + 1 + reference.verse.size());
            joined += reference.chapter;
            joined += ':';
            joined += reference.verse;
            referenceText = joined;
        }
        addVerse(concordance, finder, i + 1, referenceText,
                 std::string_view(kept).substr(reference.textStart, text.size()), found, context);
    }
    return concordance;
}

std::optional<ConcordanceSort> concordanceSortNamed(std::string_view name)
{
    if (name == "line")
        return ConcordanceSort::line;
    if (name == "before")
        return ConcordanceSort::before;
    if (name == "after")
        return ConcordanceSort::after;
    return std::nullopt;
}

std::vector<std::uint32_t> concordanceOrder(const Concordance& concordance, ConcordanceSort order,
                                            SortDirection direction)
{
    const bool descending = direction == SortDirection::descending;
    switch (order) {
        case ConcordanceSort::before:
            // The words before the match, read from the nearest outward.
            return rowsInOrder(concordance.rows, descending,
                               WordsCompared(concordance.words, [](const ConcordanceRow& row) {
                                   return WordRun{row.beforeEnd - row.beforeFirst, row.beforeEnd - 1, -1};
                               }));
        case ConcordanceSort::after:
            return rowsInOrder(concordance.rows, descending,
                               WordsCompared(concordance.words, [](const ConcordanceRow& row) {
                                   return WordRun{row.afterEnd - row.afterFirst, row.afterFirst, 1};
                               }));
        case ConcordanceSort::line:
            break;
    }
    return rowsInOrder(concordance.rows, descending, [](const ConcordanceRow& a, const ConcordanceRow& b) {
        return a.line < b.line ? -1 : a.line > b.line ? 1 : 0;
    });
}

void sortConcordance(Concordance& concordance, ConcordanceSort order)
{
    const std::vector<std::uint32_t> indices = concordanceOrder(concordance, order);
    std::vector<ConcordanceRow> rows;
    rows.reserve(indices.size());
    for (const std::uint32_t i : indices)
        rows.push_back(concordance.rows[i]);
    concordance.rows = std::move(rows);
}

std::span<const std::string_view> ConcordanceListing::columns() const
{
    return concordanceColumns;
}

std::size_t ConcordanceListing::rowCount() const
{
    return concordance_.rows.size();
}

Cell ConcordanceListing::cell(std::size_t row, std::size_t column) const
{
    const ConcordanceRow& entry = concordance_.rows[row];
    switch (column) {
        case 0:
            return Cell::of(static_cast<std::int64_t>(entry.line));
        case 1:
            return entry.reference.empty() ? Cell::empty() : Cell::of(entry.reference);
        case 2:
            return Cell::of(entry.before);
        case 3:
            return Cell::of(entry.match);
        default:
            return Cell::of(entry.after);
    }
}

}  // namespace nuvrek
