// The verse, chapter and word listings: rows of the study tables as the writers and the window read them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/study/ChapterTable.h"
#include "core/study/StudyTable.h"
#include "core/study/VerseTable.h"
#include "core/study/WordTable.h"

namespace nuvrek {

// Whether a listing ends with a row "total" holding the sums of its numeric
// columns (64-bit) and nothing in the others.
enum class Totals { without, with };

// Some rows of a verse table, in the order given: columns line, reference,
// words, letters, counted, value, tokens (when the selection counted them),
// text.
class VerseListing final : public StudyTable {
public:
    // Holds references to `table` and `selection`, which must outlive it.
    VerseListing(const VerseTable& table, const VerseSelection& selection, std::vector<std::int32_t> rows,
                 Totals totals);

    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override;
    Cell cell(std::size_t row, std::size_t column) const override;

private:
    // Row `index` of the table. A row's figures are counted when asked for,
    // and a row is read a cell at a time: the last one is kept. (The table
    // is read on one thread.)
    const VerseRow& rowAt(std::size_t index) const;

    const VerseTable& table_;
    const VerseSelection& selection_;
    std::vector<std::int32_t> rows_;
    bool totals_;
    std::array<std::int64_t, 5> sums_{};
    mutable std::size_t keptIndex_ = ~std::size_t{0};
    mutable VerseRow kept_;
};

// Some chapter rows: columns chapter, verses, words, letters, counted, value
// and tokens when `withTokens`. Rows of other groups of verses (units) name
// their first column by `heading`.
class ChapterListing final : public StudyTable {
public:
    ChapterListing(const std::vector<ChapterRow>& chapters, bool withTokens, std::vector<std::int32_t> rows,
                   Totals totals, std::string_view heading = "chapter");

    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override;
    Cell cell(std::size_t row, std::size_t column) const override;

private:
    const std::vector<ChapterRow>& chapters_;
    bool withTokens_;
    std::vector<std::int32_t> rows_;
    bool totals_;
    std::array<std::int64_t, 6> sums_{};
    std::array<std::string_view, 7> columns_{};
};

// Some rows of a word table: columns word, count, verses, letters, counted,
// value. Its totals row holds the sum of the counts, the number of verses
// holding a listed word, and the letters, counted and value of all the
// listed occurrences. The number of verses is versesHoldingAny(table, rows)
// unless `versesHoldingRows` gives it, counted by the caller for a table
// that keeps no verses.
class WordListing final : public StudyTable {
public:
    WordListing(const WordTable& table, std::vector<std::int32_t> rows, Totals totals,
                std::optional<std::int64_t> versesHoldingRows = std::nullopt);

    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override;
    Cell cell(std::size_t row, std::size_t column) const override;

private:
    const WordTable& table_;
    std::vector<std::int32_t> rows_;
    bool totals_;
    std::array<std::int64_t, 5> sums_{};
};

}  // namespace nuvrek
