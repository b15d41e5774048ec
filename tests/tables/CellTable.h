// A study table given cell by cell, and Arabic bytes with their UTF-8, for the writers' tests.
#pragma once

#include <string_view>
#include <vector>

#include "core/study/StudyTable.h"

// A study table given cell by cell, for the writers' tests.
class CellTable final : public nuvrek::StudyTable {
public:
    CellTable(std::vector<std::string_view> columns, std::vector<std::vector<nuvrek::Cell>> rows)
        : columns_(std::move(columns)), rows_(std::move(rows))
    {
    }

    std::span<const std::string_view> columns() const override { return columns_; }
    std::size_t rowCount() const override { return rows_.size(); }
    nuvrek::Cell cell(std::size_t row, std::size_t column) const override { return rows_[row][column]; }

private:
    std::vector<std::string_view> columns_;
    std::vector<std::vector<nuvrek::Cell>> rows_;
};

// Bytes of alef lam (Windows-1256) and the same letters in UTF-8.
inline constexpr std::string_view alefLam = "\xC7\xE1";
inline constexpr std::string_view alefLamUtf8 = "\xD8\xA7\xD9\x84";
