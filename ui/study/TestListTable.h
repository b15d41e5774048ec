// The list of chance tests as a study table: what the Tests tab shows and an export writes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/StudyTable.h"
#include "ui/study/TestList.h"

namespace nuvrek::ui {

// A still picture of the list, taken when it is built: a shuffle that
// finishes later is shown by building it again. A last column names each
// test's convention while any test of the list was made under another than
// the default: the list of a user who never chose one reads as it always did.
class TestListTable final : public StudyTable {
public:
    enum Column {
        number,
        table,
        contains,
        value,
        divisor,
        multiples,
        rows,
        expected,
        pLetters,
        holm,
        benjaminiHochberg,
        pLetterShuffles,
        pWordShuffles,
        pDrawn,
        // The columns of every list.
        columnCount,
        convention = columnCount,
    };

    explicit TestListTable(const TestList& list);

    std::span<const std::string_view> columns() const override;
    std::size_t rowCount() const override { return rows_.size(); }
    Cell cell(std::size_t row, std::size_t column) const override;

private:
    struct Row {
        std::array<std::optional<std::int64_t>, columnCount + 1> numbers;
        std::array<std::string, columnCount + 1> texts;
    };
    std::vector<Row> rows_;
    bool withConvention_ = false;
};

// A p given by its natural logarithm as the tests list writes it, as the
// sentences on chance do; nothing: an empty text.
std::string pText(const std::optional<double>& logP);

// The p of `atLeast` of `shuffles` shuffles, (b + 1) / (S + 1), by its
// natural logarithm; nothing before the shuffles are done.
std::optional<double> logShuffleP(const std::optional<std::int64_t>& atLeast, int shuffles);

}  // namespace nuvrek::ui
