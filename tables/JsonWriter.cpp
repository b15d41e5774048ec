// Writing a study table as JSON: numbers, texts in UTF-8, and null.
#include "tables/JsonWriter.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tables/Delimited.h"
#include "tables/Utf8Text.h"

namespace nuvrek::tables {

namespace {

void appendRows(const StudyTable& table, std::string& out, const TableOut& write)
{
    // A column may be named by a letter: keys are UTF-8 like every text.
    std::vector<std::string> keys;
    for (const std::string_view column : table.columns())
        keys.push_back(utf8Of(column));
    out += "[";
    const std::size_t rows = table.rowCount();
    for (std::size_t r = 0; r < rows; ++r) {
        // Keys stay in column order.
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (std::size_t c = 0; c < keys.size(); ++c) {
            const Cell cell = table.cell(r, c);
            auto& value = object[keys[c]];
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

std::string writeJsonObject(const StudyTable& table, const TableSource& source)
{
    std::string whole;
    writeJsonObject(table, source, [&](std::string_view bytes) { whole += bytes; });
    return whole;
}

void writeJson(const StudyTable& table, const TableOut& write)
{
    std::string out;
    appendRows(table, out, write);
    out += "\n";
    write(out);
}

void writeJsonObject(const StudyTable& table, const TableSource& source, const TableOut& write)
{
    // A file's name is the command line's, not the code page's: a name
    // that is not UTF-8 is written with its faulty bytes replaced.
    const auto dump = [](const nlohmann::ordered_json& json) {
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    nlohmann::ordered_json choices = nlohmann::ordered_json::object();
    for (const ChoiceSetting& setting : source.convention)
        choices[std::string(setting.choice)] = setting.setting;
    std::string out = "{\"convention\": " + dump(choices) + ",\n";
    if (source.fingerprints) {
        const nlohmann::ordered_json verseFile = {{"name", source.verseFile},
                                                  {"sha256", source.fingerprints->file},
                                                  {"counted_sha256", source.fingerprints->counted}};
        out += "\"verse_file\": " + dump(verseFile) + ",\n";
    }
    out += "\"rows\": ";
    appendRows(table, out, write);
    out += "}\n";
    write(out);
}

}  // namespace nuvrek::tables
