// A study table as a CSV file, in UTF-8, with or without a byte-order mark, made for spreadsheets.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/study/StudyTable.h"

namespace nuvrek::tables {

// Whether a CSV file starts with the UTF-8 byte-order mark, which some
// spreadsheets need to read it as UTF-8.
enum class ByteOrderMark { without, with };

// RFC 4180: a header row of the column names, then one record per row, CR LF
// after every record; a field holding a comma, a double quote, CR or LF is
// quoted, its quotes doubled. Texts are written in UTF-8. A text that starts
// with = + - @, a tab or a CR gets a leading apostrophe, so that a
// spreadsheet shows it as the text it is instead of running it as a formula;
// numbers, negative ones too, are written as they are.
std::string writeCsv(const StudyTable& table, ByteOrderMark mark = ByteOrderMark::without);

// The header row of writeCsv, then one record of its rows.
void appendCsvHeader(std::string& out, std::span<const std::string_view> columns);
void appendCsvRecord(std::string& out, std::span<const Cell> cells);

}  // namespace nuvrek::tables
