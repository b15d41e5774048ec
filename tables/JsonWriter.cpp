// Writing a study table as JSON: numbers, texts in UTF-8, and null.
#include "tables/JsonWriter.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tables/Delimited.h"
#include "tables/Utf8Text.h"

namespace nuvrek::tables {

// writeRows builds the keys once and passes them to every appendJsonRow, so the column names are
// not converted again for each row.
std::vector<std::string> jsonKeys(std::span<const std::string_view> columns)
{
    std::vector<std::string> keys;
    keys.reserve(columns.size());
    for (const std::string_view column : columns)
        keys.push_back(utf8Of(column));
    return keys;
}

void appendJsonArrayOpening(std::string& out)
{
    out += "[";
}

void appendJsonObjectOpening(std::string& out, const TableSource& source)
{
    // A file's name is the command line's, not the code page's: a name
    // that is not UTF-8 is written with its faulty bytes replaced.
    const auto dump = [](const nlohmann::ordered_json& json) {
        // The replace handler swaps bytes that are not UTF-8 for U+FFFD. The default strict
        // handler would throw instead.
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    // ordered_json keeps the choices in the order source.convention lists them, rather than
    // sorting them by name.
    nlohmann::ordered_json choices = nlohmann::ordered_json::object();
    for (const ChoiceSetting& setting : source.convention)
        choices[std::string(setting.choice)] = setting.setting;
    out += "{\"convention\": " + dump(choices) + ",\n";
    // verse_file is written only when fingerprints are present; without them the object goes
    // straight from the convention to the rows.
    if (source.fingerprints) {
        const nlohmann::ordered_json verseFile = {{"name", source.verseFile},
                                                  {"sha256", source.fingerprints->file},
                                                  {"counted_sha256", source.fingerprints->counted}};
        out += "\"verse_file\": " + dump(verseFile) + ",\n";
    }
    // The object is left open inside its rows array, and appendJsonObjectEnd closes both.
    out += "\"rows\": ";
    appendJsonArrayOpening(out);
}

void appendJsonRow(std::string& out, std::span<const std::string> keys, std::span<const Cell> cells, bool first)
{
    // Keys stay in column order.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (std::size_t c = 0; c < keys.size(); ++c) {
        const Cell& cell = cells[c];
        // operator[] creates the member in column order before its value is set, so the keys
        // follow the columns.
        auto& value = object[keys[c]];
        switch (cell.kind) {
            case Cell::Kind::number:
                value = cell.number;
                break;
            case Cell::Kind::text: {
                std::string utf8;
                // A text's shown pieces include its cut marks. Each byte goes through appendUtf8Of
                // on its own, so every single-byte character becomes its UTF-8 sequence.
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
    // A newline comes before the first row and a comma and newline before each later one. Every
    // row sits on its own line and no comma trails the last.
    out += first ? "\n" : ",\n";
    out += object.dump();
}

void appendJsonArrayEnd(std::string& out)
{
    out += "\n]\n";
}

void appendJsonObjectEnd(std::string& out)
{
    // This closes the rows array, then the object that appendJsonObjectOpening opened.
    out += "\n]}\n";
}

namespace {

template <typename AppendOpening, typename AppendEnd>
std::string writeRows(const StudyTable& table, AppendOpening&& appendOpening, AppendEnd&& appendEnd)
{
    const std::vector<std::string> keys = jsonKeys(table.columns());
    std::string out;
    appendOpening(out);
    // first is true only until the first row is written. A table with no rows gets only its
    // opening and end, so writeJson gives "[\n]\n".
    bool first = true;
    forEachRowOf(table, [&](std::span<const Cell> cells) {
        appendJsonRow(out, keys, cells, first);
        first = false;
    });
    appendEnd(out);
    return out;
}

}  // namespace

std::string writeJson(const StudyTable& table)
{
    return writeRows(table, appendJsonArrayOpening, appendJsonArrayEnd);
}

std::string writeJsonObject(const StudyTable& table, const TableSource& source)
{
    return writeRows(
        table, [&](std::string& out) { appendJsonObjectOpening(out, source); }, appendJsonObjectEnd);
}

}  // namespace nuvrek::tables
