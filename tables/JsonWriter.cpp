// Writing a study table as JSON: numbers, texts in UTF-8, and null.
#include "tables/JsonWriter.h"

#include <nlohmann/json.hpp>

#include "tables/Delimited.h"
#include "tables/Utf8Text.h"

namespace nuvrek::tables {

void appendJsonArrayOpening(std::string& out)
{
    out += "[";
}

void appendJsonObjectOpening(std::string& out, std::span<const ChoiceSetting> convention)
{
    nlohmann::ordered_json choices = nlohmann::ordered_json::object();
    for (const ChoiceSetting& setting : convention)
        choices[std::string(setting.choice)] = setting.setting;
    // A values file's name is the command line's, not the code page's: a
    // name that is not UTF-8 is written with its faulty bytes replaced.
    out +=
        "{\"convention\": " + choices.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ",\n\"rows\": ";
    appendJsonArrayOpening(out);
}

void appendJsonRow(std::string& out, std::span<const std::string_view> columns, std::span<const Cell> cells, bool first)
{
    // Keys stay in column order.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Cell& cell = cells[c];
        auto& value = object[std::string(columns[c])];
        switch (cell.kind) {
            case Cell::Kind::number:
                value = cell.number;
                break;
            case Cell::Kind::text: {
                std::string utf8;
                forEachShownPiece(cell, [&](std::string_view piece) {
                    for (const char byte : piece)
                        appendUtf8Of(utf8, static_cast<unsigned char>(byte));
                });
                value = std::move(utf8);
                break;
            }
            case Cell::Kind::none:
                value = nullptr;
                break;
        }
    }
    out += first ? "\n" : ",\n";
    out += object.dump();
}

void appendJsonArrayEnd(std::string& out)
{
    out += "\n]\n";
}

void appendJsonObjectEnd(std::string& out)
{
    out += "\n]}\n";
}

std::string writeJson(const StudyTable& table)
{
    std::string out;
    appendJsonArrayOpening(out);
    bool first = true;
    forEachRowOf(table, [&](std::span<const Cell> cells) {
        appendJsonRow(out, table.columns(), cells, first);
        first = false;
    });
    appendJsonArrayEnd(out);
    return out;
}

std::string writeJsonObject(const StudyTable& table, std::span<const ChoiceSetting> convention)
{
    std::string out;
    appendJsonObjectOpening(out, convention);
    bool first = true;
    forEachRowOf(table, [&](std::span<const Cell> cells) {
        appendJsonRow(out, table.columns(), cells, first);
        first = false;
    });
    appendJsonObjectEnd(out);
    return out;
}

}  // namespace nuvrek::tables
