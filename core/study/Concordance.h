// The concordance: every occurrence of the selection in the verses, with the words around it, made a row at a time.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/RecordArena.h"
#include "core/study/StudyTable.h"
#include "core/text/TextLines.h"

namespace nuvrek {

constexpr std::size_t defaultConcordanceContext = 5;

// The most characters a match or a context shows. A longer one is cut to
// this many, and a cutMark stands where text was left out: a context on its
// side away from the match, a match on either side of the occurrence, which
// stays in sight. A row so shows at most about three times this many
// characters, however long the verse's words: a letter found in a word of
// thousands of letters is a row per letter, and whole words would make the
// concordance grow with the square of the word.
constexpr std::size_t concordanceFieldBound = 1000;

// One occurrence of the selection in a verse's text, with the words around it.
struct ConcordanceRow {
    // The verse's line, from 1.
    std::int32_t line = 0;
    // "chapter:verse", or empty when the line has none.
    std::string_view reference;
    // Up to the context's number of words before the match and after it, as
    // written in the verse (the separators between them included), and the
    // whole word or words holding the occurrence; each as shown, at most
    // concordanceFieldBound bytes.
    std::string_view before;
    std::string_view match;
    std::string_view after;
    // Where a field was cut short: the words before on their far side from
    // the match, the words after on theirs, the match on either side.
    bool beforeCut = false;
    bool matchCutBefore = false;
    bool matchCutAfter = false;
    bool afterCut = false;

    bool anyCut() const { return beforeCut || matchCutBefore || matchCutAfter || afterCut; }
    // Its cells, in the columns line, reference, before, match, after.
    std::array<Cell, 5> cells() const;
};

// The columns of every concordance: line, reference, before, match, after.
std::span<const std::string_view> concordanceColumns();

// How many of the rows seen had their match cut short, and how many of their
// contexts (the words before, the words after) were.
struct ConcordanceCuts {
    std::int64_t matches = 0;
    std::int64_t contexts = 0;

    void count(const ConcordanceRow& row);
    bool any() const { return matches > 0 || contexts > 0; }
};

// "concordance: 3 matches and 1 context longer than 1,000 characters are cut
// short, an ellipsis where each was cut": what stderr says beside rows some
// of which were cut; empty when none was.
std::string concordanceCutNotice(const ConcordanceCuts& cuts);

// The words of a row's context as it is shown, in reading order: the words
// around the match that the sorts compare. A word cut by the bound is the
// part of it shown.
struct ConcordanceRowWords {
    std::span<const std::string_view> before;
    std::span<const std::string_view> after;
};

// Calls `onRow(row, words)` for every occurrence of `selection` in each
// verse's text (the line after its reference, read whole), in line order;
// the views live until onRow returns. Occurrences are found byte for byte as
// Word Count's substring test finds them; after a match the search goes on
// from its end, so occurrences never overlap. Words are split as Word Count
// splits a verse; the part of a word before (or after) the occurrence
// belongs to the match. An empty selection has no occurrence. Time is linear
// in the verses' bytes plus the rows' shown bytes, and only the words of one
// occurrence's context are held (at most the context's words, and at most
// concordanceFieldBound characters, on each side), with the words of the
// occurrence itself.
void forEachConcordanceRow(const TextLines& verses, std::string_view selection, std::size_t context,
                           const std::function<void(const ConcordanceRow&, const ConcordanceRowWords&)>& onRow);
// The same rows, read line by line straight from a verse text (its breaks CR
// LF, a lone CR or a lone LF), with no index of its lines: a report that reads
// the verses once holds nothing a line.
void forEachConcordanceRow(std::string_view verseText, std::string_view selection, std::size_t context,
                           const std::function<void(const ConcordanceRow&, const ConcordanceRowWords&)>& onRow);

enum class ConcordanceSort { line, before, after };

// The name given on the command line: "line", "before" or "after".
std::optional<ConcordanceSort> concordanceSortNamed(std::string_view name);

enum class SortDirection { ascending, descending };

// Which of a row's sides a held concordance can be sorted by: each side kept
// costs the bytes of its words.
struct SortableSides {
    bool before = true;
    bool after = true;
};

// Every row of a concordance, held for the window and for a sorted report.
// A row is a record of a few bytes: the words of each side it can be sorted
// by, then its place in the verses (which must outlive it) as small numbers,
// and an 8-byte id; a verse holding rows has a record of its line and
// reference. So a row of n bytes of words takes about n + 20 bytes, below
// what it writes. The rows are shown in line order until sorted.
class Concordance {
public:
    std::size_t size() const { return rows_.size(); }
    // Row i of the order shown.
    ConcordanceRow row(std::size_t i) const;
    // The id of row i of the order shown: a row keeps its id through every
    // sort, and ids grow in line order.
    std::uint64_t rowId(std::size_t i) const { return rows_[i]; }
    // How many matches and how many contexts were cut short.
    const ConcordanceCuts& cuts() const { return cuts_; }

private:
    friend Concordance buildConcordance(const TextLines&, std::string_view, std::size_t, SortableSides);
    friend Concordance buildConcordance(std::string_view, std::string_view, std::size_t, SortableSides);
    friend void sortConcordance(Concordance&, ConcordanceSort, SortDirection);

    void add(const ConcordanceRow& row, const ConcordanceRowWords& words);
    std::int32_t lineOf(std::uint64_t id) const;
    std::string_view keyOf(std::uint64_t id, bool after) const;

    const char* text_ = nullptr;
    SortableSides sortable_;
    RecordArena records_;
    // The ids of the rows, in the order shown: a deque grows without moving
    // or doubling what it holds, and sorts in place.
    std::deque<std::uint64_t> rows_;
    std::uint64_t verseId_ = 0;
    std::int32_t verseLine_ = 0;
    ConcordanceCuts cuts_;
};

// Every row of forEachConcordanceRow, held; sortable by the sides asked.
Concordance buildConcordance(const TextLines& verses, std::string_view selection,
                             std::size_t context = defaultConcordanceContext, SortableSides sortable = {});
// The rows point into the verses: verses about to go cannot hold them.
Concordance buildConcordance(TextLines&& verses, std::string_view selection,
                             std::size_t context = defaultConcordanceContext, SortableSides sortable = {}) = delete;
// Read straight from a verse text (breaks as forEachConcordanceRow reads
// them), which the rows point into.
Concordance buildConcordance(std::string_view verseText, std::string_view selection,
                             std::size_t context = defaultConcordanceContext, SortableSides sortable = {});
Concordance buildConcordance(Text&& verseText, std::string_view selection,
                             std::size_t context = defaultConcordanceContext, SortableSides sortable = {}) = delete;

// Shows the rows in order: by line; by the words before the match read from
// the nearest outward; or by the words after it in reading order; word by
// word in byte order, a missing word first, words cut by the bound compared
// as shown. Ties stay in line order whichever the direction and whatever
// order the rows were in. A side the concordance was not built sortable by
// raises std::logic_error.
void sortConcordance(Concordance& concordance, ConcordanceSort order,
                     SortDirection direction = SortDirection::ascending);

// The rows for the writers and the window, in the order shown: columns line,
// reference, before, match, after.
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
