// A study table as a CSV file, in UTF-8, with or without a byte-order mark.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/study/StudyTable.h"

namespace nuvrek::tables {

// Whether a CSV file starts with the UTF-8 byte-order mark, which some
// spreadsheets need to read it as UTF-8.
enum class ByteOrderMark { without, with };

// RFC 4180: a header row of the column names, then one record per row, CR LF
// after every record; a field holding a comma, a double quote, CR or LF is
// quoted, its quotes doubled. Texts are written in UTF-8.
std::string writeCsv(const StudyTable& table, ByteOrderMark mark = ByteOrderMark::without);
void writeCsv(const StudyTable& table, ByteOrderMark mark, const std::function<void(std::string_view)>& write);

}  // namespace nuvrek::tables
