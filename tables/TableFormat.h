// The table formats, TSV, CSV, JSON and JSON with what made the rows, by name, and a table written in one of them.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "codec/VerseFileReader.h"
#include "core/study/ConventionNames.h"
#include "core/study/StudyTable.h"
#include "tables/TsvWriter.h"

namespace nuvrek::tables {

// json is the array of rows alone, as the tools that read our tables take
// it; jsonObject the same array as "rows" of an object that also says how
// they were counted.
enum class TableFormat { tsv, csv, json, jsonObject };

// The format named "tsv", "csv", "json" or "json-object"; nothing for any
// other name.
std::optional<TableFormat> tableFormatNamed(std::string_view name);

// What a json-object file says of its rows: every choice of the convention
// they were counted under, and the verse file they come from.
struct TableSource {
    std::vector<ChoiceSetting> convention;
    std::string verseFile;
    std::optional<codec::VerseFingerprints> fingerprints;
};

// The table in `format`; `tsvText` says how a TSV file writes its texts (CSV
// and JSON are UTF-8 always).
std::string writeTable(const StudyTable& table, TableFormat format, TsvText tsvText, const TableSource& source = {});

// The same bytes handed to `write` a slice at a time, as they are written.
void writeTable(const StudyTable& table, TableFormat format, TsvText tsvText, const TableSource& source,
                const std::function<void(std::string_view)>& write);

}  // namespace nuvrek::tables
