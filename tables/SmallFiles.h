// The small files a user writes for a study (values, units, conventions, records): read whole, and their rows of CSV.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace nuvrek::tables {

struct SmallFileText {
    // Nothing when the file cannot be opened or read.
    std::optional<std::string> text;
    // The file holds more than the bytes asked for; `text` is then empty.
    bool tooLarge = false;
};

// The file at `path`, read whole when it holds at most `largest` bytes.
SmallFileText readSmallFile(const std::string& path, std::size_t largest = std::numeric_limits<std::size_t>::max() - 1);

// Each row of a small CSV file, with its line number from 1: a leading
// byte-order mark and a CR before a line's LF are left out, empty lines are
// skipped, and so is a first row equal to `heading`.
void forEachCsvRow(std::string_view text, std::string_view heading,
                   const std::function<void(std::string_view row, std::int64_t lineNumber)>& onRow);

}  // namespace nuvrek::tables
