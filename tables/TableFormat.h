// The table formats, TSV, CSV, JSON and JSON with what made the rows, by name, and a table written in one of them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// The text of a table in one format, made a row at a time: its opening (the
// header row, or the opening of the JSON), each row, and its end, appended
// in that order they are the bytes of writeTable.
class TableWriter {
public:
    // `tsvText` says how a TSV file writes its texts (CSV and JSON are UTF-8
    // always); a json-object file names `convention`. The spans must outlive
    // the writer.
    TableWriter(TableFormat format, TsvText tsvText, std::span<const std::string_view> columns,
                std::span<const ChoiceSetting> convention = {});

    void appendOpening(std::string& out) const;
    // `cells` in column order.
    void appendRow(std::string& out, std::span<const Cell> cells);
    void appendEnd(std::string& out) const;

private:
    TableFormat format_;
    TsvText tsvText_;
    std::span<const std::string_view> columns_;
    std::span<const ChoiceSetting> convention_;
    bool anyRow_ = false;
};

// The table in `format`; `tsvText` says how a TSV file writes its texts (CSV
// and JSON are UTF-8 always). A json-object file names `convention`, every
// choice of the convention the rows were counted under.
std::string writeTable(const StudyTable& table, TableFormat format, TsvText tsvText,
                       std::span<const ChoiceSetting> convention = {});

}  // namespace nuvrek::tables
