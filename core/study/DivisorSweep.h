// One table's count of multiples tested against chance for every divisor of a range, and the family adjusted.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/StudyTable.h"
#include "core/study/TableChance.h"

namespace nuvrek {

// One divisor's test. The p's are natural logarithms.
struct SweptDivisor {
    std::int64_t divisor = 1;
    std::int64_t rows = 0;
    std::int64_t multiples = 0;
    // Against the text's letters at random, and adjusted over the family;
    // empty where the letters null is not worked out.
    std::optional<double> expected;
    std::optional<double> logP;
    std::optional<double> logHolm;
    std::optional<double> logBenjaminiHochberg;
    // Of the shuffles of the text's letters; empty without shuffles.
    std::optional<double> logShuffled;
};

// The rows' question asked for each of `divisors` in turn, with `shuffles`
// shuffles of the text's letters (the same dealings for every divisor). The
// question's divisor and counts are ignored: the rows it kept, by their
// values, are counted for each divisor.
std::vector<SweptDivisor> sweepDivisors(const ChanceQuestion& rows, std::span<const std::int64_t> rowValues,
                                        std::span<const std::int64_t> divisors, int shuffles);

// "N divisors tested; smallest adjusted p: Holm p = q at D = d, BH p = r at D = e"
std::string smallestAdjustedLine(std::span<const SweptDivisor> family);

// The sweep as a table: divisor, rows, multiples, expected, p, p_shuffled,
// holm, bh; a figure that is not there is an empty cell.
class SweepListing final : public StudyTable {
public:
    explicit SweepListing(std::vector<SweptDivisor> family);

    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override { return family_.size(); }
    Cell cell(std::size_t row, std::size_t column) const override;

private:
    static constexpr std::size_t textColumns = 5;
    std::vector<SweptDivisor> family_;
    // The figures written out, five a row: expected, p, p_shuffled, holm, bh.
    std::vector<std::array<std::string, textColumns>> texts_;
};

}  // namespace nuvrek
