// Choosing a table format by name, and the writer of each format.
#include "tables/TableFormat.h"

#include "tables/CsvWriter.h"
#include "tables/JsonWriter.h"

namespace nuvrek::tables {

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

std::string writeTable(const StudyTable& table, TableFormat format, TsvText tsvText, const TableSource& source)
{
    switch (format) {
        case TableFormat::csv:
            return writeCsv(table);
        case TableFormat::json:
            return writeJson(table);
        case TableFormat::jsonObject:
            return writeJsonObject(table, source);
        case TableFormat::tsv:
            break;
    }
    return writeTsv(table, tsvText);
}

}  // namespace nuvrek::tables
