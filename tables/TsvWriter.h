// A study table as a TSV file, its texts in Windows-1256 or UTF-8.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/study/StudyTable.h"

namespace nuvrek::tables {

// How the texts of a TSV file are written.
enum class TsvText { windows1256, utf8 };

// A header row of the column names, then one line per row, fields separated
// by TAB and lines ended by LF. A tab, LF, CR or backslash inside a field is
// written \t, \n, \r, \\; every other byte is written as it is, for programs.
std::string writeTsv(const StudyTable& table, TsvText text);

// The header row of writeTsv, then one line of its rows.
void appendTsvHeader(std::string& out, std::span<const std::string_view> columns, TsvText text);
void appendTsvRecord(std::string& out, std::span<const Cell> cells, TsvText text);

}  // namespace nuvrek::tables
