// Writing a study table as JSON: numbers, texts in UTF-8, and null.
#include "tables/JsonWriter.h"

#include <nlohmann/json.hpp>

#include "tables/Utf8Text.h"

namespace nuvrek::tables {

std::string writeJson(const StudyTable& table)
{
    const auto columns = table.columns();
    std::string out = "[";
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
    }
    out += "\n]\n";
    return out;
}

}  // namespace nuvrek::tables
