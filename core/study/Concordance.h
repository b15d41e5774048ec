// The concordance: every occurrence of the selection in the verses, with the words around it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/study/StudyTable.h"
#include "core/text/Text.h"
#include "core/text/TextLines.h"

namespace nuvrek {

// One occurrence of the selection in a verse's text, with the words around it.
struct ConcordanceRow {
    // The verse's line, from 1.
    std::int32_t line = 0;
    // "chapter:verse", or empty when the line has none.
    std::string_view reference;
    // Up to the context's number of words before the match and after it, as
    // written in the verse (the separators between them included), and the
    // whole word or words holding the occurrence.
    std::string_view before;
    std::string_view match;
    std::string_view after;
    // The same context words one by one, as indices into Concordance::words:
    // before are [beforeFirst, beforeEnd), after are [afterFirst, afterEnd).
    std::uint32_t beforeFirst = 0;
    std::uint32_t beforeEnd = 0;
    std::uint32_t afterFirst = 0;
    std::uint32_t afterEnd = 0;
};

// Every occurrence of a selection in the verses, in line order. The views
// point into texts the concordance holds, so it moves but is not copied.
class Concordance {
public:
    Concordance() = default;
    Concordance(Concordance&&) = default;
    Concordance& operator=(Concordance&&) = default;
    Concordance(const Concordance&) = delete;
    Concordance& operator=(const Concordance&) = delete;

    std::vector<ConcordanceRow> rows;
    // The words of the verses that hold an occurrence, in reading order.
    std::vector<std::string_view> words;
    // The lines and references the views point into; a deque keeps each
    // text where it is as more are added and when it moves.
    std::deque<Text> texts;
};

constexpr std::size_t defaultConcordanceContext = 5;

// The occurrences of `selection` in each verse's text (the line after its
// reference), found byte for byte as Word Count's substring test finds them;
// after a match the search goes on from its end, so occurrences never
// overlap. Words are split as Word Count splits a verse; the part of a word
// before (or after) the occurrence belongs to the match. An empty selection
// has no occurrence. Linear in the verses' bytes plus the rows' context.
Concordance buildConcordance(const TextLines& verses, std::string_view selection,
                             std::size_t context = defaultConcordanceContext);

enum class ConcordanceSort { line, before, after };

// The name given on the command line: "line", "before" or "after".
std::optional<ConcordanceSort> concordanceSortNamed(std::string_view name);

enum class SortDirection { ascending, descending };

// The rows' order, as the indices of the rows in turn: by the words before
// the match read from the nearest outward, or by the words after it in
// reading order, word by word in byte order, a missing word first. Ties stay
// in line order whichever the direction, and whatever order the rows are in.
std::vector<std::uint32_t> concordanceOrder(const Concordance& concordance, ConcordanceSort order,
                                            SortDirection direction = SortDirection::ascending);

// Puts the rows in concordanceOrder, ascending.
void sortConcordance(Concordance& concordance, ConcordanceSort order);

// The rows for the writers and the window: columns line, reference, before,
// match, after.
class ConcordanceListing final : public StudyTable {
public:
    // Holds a reference to `concordance`, which must outlive it.
    explicit ConcordanceListing(const Concordance& concordance) : concordance_(concordance) {}

    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override;
    Cell cell(std::size_t row, std::size_t column) const override;

private:
    const Concordance& concordance_;
};

}  // namespace nuvrek
