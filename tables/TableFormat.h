// The three table formats, TSV, CSV and JSON, by name, and a table written in one of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/study/StudyTable.h"
#include "tables/TsvWriter.h"

namespace nuvrek::tables {

enum class TableFormat { tsv, csv, json };

// The format named "tsv", "csv" or "json"; nothing for any other name.
std::optional<TableFormat> tableFormatNamed(std::string_view name);

// The table in `format`; `tsvText` says how a TSV file writes its texts (CSV
// and JSON are UTF-8 always).
std::string writeTable(const StudyTable& table, TableFormat format, TsvText tsvText);

}  // namespace nuvrek::tables
