// The table formats, TSV, CSV, JSON and JSON with what made the rows, by name, and a table written in one of them.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The text of a table in one format, made a row at a time: its opening (the
// header row, or the opening of the JSON), each row, and its end, appended
// in that order they are the bytes of writeTable.
class TableWriter {
public:
    // `tsvText` says how a TSV file writes its texts (CSV and JSON are UTF-8
    // always); a json-object file says what `source` says. The columns must
    // outlive the writer.
    TableWriter(TableFormat format, TsvText tsvText, std::span<const std::string_view> columns,
                TableSource source = {});

    void appendOpening(std::string& out) const;
    // `cells` in column order.
    void appendRow(std::string& out, std::span<const Cell> cells);
    void appendEnd(std::string& out) const;

private:
    TableFormat format_;
    TsvText tsvText_;
    std::span<const std::string_view> columns_;
    TableSource source_;
    // The JSON keys: the column names in UTF-8, made once.
    std::vector<std::string> keys_;
    bool anyRow_ = false;
};

// The table in `format`; `tsvText` says how a TSV file writes its texts (CSV
// and JSON are UTF-8 always).
std::string writeTable(const StudyTable& table, TableFormat format, TsvText tsvText, const TableSource& source = {});

// The same bytes handed to `write` a slice at a time, as they are written.
void writeTable(const StudyTable& table, TableFormat format, TsvText tsvText, const TableSource& source,
                const std::function<void(std::string_view)>& write);

}  // namespace nuvrek::tables
