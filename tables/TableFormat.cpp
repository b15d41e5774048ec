// Choosing a table format by name, and the writer of each format, for a whole table or a row at a time.
#include "tables/TableFormat.h"

#include <utility>

#include "tables/CsvWriter.h"
#include "tables/Delimited.h"
#include "tables/JsonWriter.h"
#include "tables/TableStream.h"

namespace nuvrek::tables {

// Names are matched exactly, case included, so "TSV" or "json_object" gives nothing, as any other
// name does.
std::optional<TableFormat> tableFormatNamed(std::string_view name)
{
    if (name == "tsv")
        return TableFormat::tsv;
    if (name == "csv")
        return TableFormat::csv;
    if (name == "json")
        return TableFormat::json;
    if (name == "json-object")
        return TableFormat::jsonObject;
    return std::nullopt;
}

TableWriter::TableWriter(TableFormat format, TsvText tsvText, std::span<const std::string_view> columns,
                         TableSource source)
    : format_(format), tsvText_(tsvText), columns_(columns), source_(std::move(source))
{
    // Only the two JSON formats use keys, so for CSV and TSV the column names are never converted.
    // The keys are made once here, not once for every row.
    if (format_ == TableFormat::json || format_ == TableFormat::jsonObject)
        keys_ = jsonKeys(columns_);
}

void TableWriter::appendOpening(std::string& out) const
{
    // Each of the four formats has a case, and nothing is written before it: CSV and TSV begin
    // with their header row, and JSON begins with its opening.
    switch (format_) {
        case TableFormat::csv:
            appendCsvHeader(out, columns_);
            break;
        case TableFormat::json:
            appendJsonArrayOpening(out);
            break;
        case TableFormat::jsonObject:
            appendJsonObjectOpening(out, source_);
            break;
        case TableFormat::tsv:
            appendTsvHeader(out, columns_, tsvText_);
            break;
    }
}

void TableWriter::appendRow(std::string& out, std::span<const Cell> cells)
{
    switch (format_) {
        case TableFormat::csv:
            appendCsvRecord(out, cells);
            break;
        case TableFormat::json:
        case TableFormat::jsonObject:
            // `!anyRow_` is true only for the first row this writer appends, and both JSON formats
            // pass it on. This lets appendJsonRow set that row apart from the rows after it.
            appendJsonRow(out, keys_, cells, !anyRow_);
            break;
        case TableFormat::tsv:
            appendTsvRecord(out, cells, tsvText_);
            break;
    }
    // This is set after every format, but only the JSON case reads it, so each row after the first
    // is told that one came before it.
    anyRow_ = true;
}

void TableWriter::appendEnd(std::string& out) const
{
    // CSV and TSV end with the last row's line break and add nothing. Only the JSON formats write
    // an end.
    if (format_ == TableFormat::json)
        appendJsonArrayEnd(out);
    else if (format_ == TableFormat::jsonObject)
        appendJsonObjectEnd(out);
}

std::string writeTable(const StudyTable& table, TableFormat format, TsvText tsvText, const TableSource& source)
{
    // The writer keeps a span of `table.columns()`. It lives only within this call, so the table
    // outlives it.
    TableWriter writer(format, tsvText, table.columns(), source);
    std::string out;
    writer.appendOpening(out);
    // Each row's cells arrive in column order, as appendRow needs them.
    forEachRowOf(table, [&](std::span<const Cell> cells) { writer.appendRow(out, cells); });
    writer.appendEnd(out);
    return out;
}

void writeTable(const StudyTable& table, TableFormat format, TsvText tsvText, const TableSource& source,
                const std::function<void(std::string_view)>& write)
{
    // The stream keeps the opening and the rows in its buffer and passes them to `write` once it
    // holds at least 64 KiB. `finish` appends the end and hands over whatever is left, so without
    // it the last rows and the JSON end would never reach `write`.
    TableStream stream(TableWriter(format, tsvText, table.columns(), source), write);
    forEachRowOf(table, [&](std::span<const Cell> cells) { stream.row(cells); });
    stream.finish();
}

}  // namespace nuvrek::tables
