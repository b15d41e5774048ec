// A comparison as the writers and the window read it: a row per pair that differs, each figure in A, in B and B - A.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/ChapterTable.h"
#include "core/study/Comparison.h"
#include "core/study/StudyTable.h"
#include "core/study/VerseTable.h"

namespace nuvrek {

// Which rows of a comparison a listing shows.
enum class ComparedRows {
    // The pairs that differ in a figure, and the rows of one text.
    differing,
    // Every row.
    all,
};

// The rows of a comparison of verses: the columns `line` (paired by line)
// or `reference`, `line_a`, `line_b` (paired by reference), then `found`
// ("both", "only in A", "only in B"), then for each of words, letters,
// counted and value the figure in A, in B and the difference B - A (a text
// that does not hold the verse counts as 0 there, its own cells empty), then
// `text_a` and `text_b`.
class VerseComparisonListing final : public StudyTable {
public:
    // Holds references to the three, which must outlive it.
    VerseComparisonListing(const Comparison& comparison, const VerseTable& a, const VerseTable& b, ComparedRows shown);

    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override;
    Cell cell(std::size_t row, std::size_t column) const override;

    // The comparison's row a listed row shows.
    const ComparedRow& comparedRow(std::size_t row) const { return comparison_.rows[rows_[row]]; }

private:
    const Comparison& comparison_;
    const VerseTable& a_;
    const VerseTable& b_;
    std::vector<std::size_t> rows_;
};

// The rows of a comparison of chapters: `chapter`, `found`, then for each of
// verses, words, letters, counted and value the figure in A, in B and B - A.
class ChapterComparisonListing final : public StudyTable {
public:
    ChapterComparisonListing(const Comparison& comparison, const std::vector<ChapterRow>& a,
                             const std::vector<ChapterRow>& b, ComparedRows shown);

    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override;
    Cell cell(std::size_t row, std::size_t column) const override;

    const ComparedRow& comparedRow(std::size_t row) const { return comparison_.rows[rows_[row]]; }

private:
    const Comparison& comparison_;
    const std::vector<ChapterRow>& a_;
    const std::vector<ChapterRow>& b_;
    std::vector<std::size_t> rows_;
};

// "both", "only in A", "only in B".
std::string_view presenceName(Presence presence);

// How many pairs a comparison made and how many differ, as one line: "6,236
// verse pairs by reference: 3 differ in a figure, 1 more in the text alone;
// 0 verses only in A, 2 only in B".
std::string comparisonLine(const Comparison& comparison);

}  // namespace nuvrek
