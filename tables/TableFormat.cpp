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
    std::string whole;
    writeTable(table, format, tsvText, source, [&](std::string_view bytes) { whole += bytes; });
    return whole;
}

void writeTable(const StudyTable& table, TableFormat format, TsvText tsvText, const TableSource& source,
                const std::function<void(std::string_view)>& write)
{
    switch (format) {
        case TableFormat::csv:
            writeCsv(table, ByteOrderMark::without, write);
            return;
        case TableFormat::json:
            writeJson(table, write);
            return;
        case TableFormat::jsonObject:
            writeJsonObject(table, source, write);
            return;
        case TableFormat::tsv:
            break;
    }
    writeTsv(table, tsvText, write);
}

}  // namespace nuvrek::tables
