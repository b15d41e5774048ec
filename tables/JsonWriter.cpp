// Writing a study table as JSON: numbers, texts in UTF-8, and null.
#include "tables/JsonWriter.h"

#include <nlohmann/json.hpp>

#include "tables/Delimited.h"
#include "tables/Utf8Text.h"

namespace nuvrek::tables {

namespace {

void appendRows(const StudyTable& table, std::string& out, const TableOut& write)
{
    const auto columns = table.columns();
    out += "[";
    const std::size_t rows = table.rowCount();
    for (std::size_t r = 0; r < rows; ++r) {
        // Keys stay in column order.
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Cell cell = table.cell(r, c);
            auto& value = object[std::string(columns[c])];
            switch (cell.kind) {
                case Cell::Kind::number:
                    value = cell.number;
                    break;
                case Cell::Kind::text:
                    value = utf8Of(cell.text);
                    break;
                case Cell::Kind::none:
                    value = nullptr;
                    break;
            }
        }
        out += r == 0 ? "\n" : ",\n";
        out += object.dump();
        if (out.size() >= tableSlice) {
            write(out);
            out.clear();
        }
    }
    out += "\n]";
}

}  // namespace

std::string writeJson(const StudyTable& table)
{
    std::string whole;
    writeJson(table, [&](std::string_view bytes) { whole += bytes; });
    return whole;
}

std::string writeJsonObject(const StudyTable& table, std::span<const ChoiceSetting> convention)
{
    std::string whole;
    writeJsonObject(table, convention, [&](std::string_view bytes) { whole += bytes; });
    return whole;
}

void writeJson(const StudyTable& table, const TableOut& write)
{
    std::string out;
    appendRows(table, out, write);
    out += "\n";
    write(out);
}

void writeJsonObject(const StudyTable& table, std::span<const ChoiceSetting> convention, const TableOut& write)
{
    nlohmann::ordered_json choices = nlohmann::ordered_json::object();
    for (const ChoiceSetting& setting : convention)
        choices[std::string(setting.choice)] = setting.setting;
    // A values file's name is the command line's, not the code page's: a
    // name that is not UTF-8 is written with its faulty bytes replaced.
    std::string out =
        "{\"convention\": " + choices.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ",\n\"rows\": ";
    appendRows(table, out, write);
    out += "}\n";
    write(out);
}

}  // namespace nuvrek::tables
