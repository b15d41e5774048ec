// Writing a study table as CSV, a field quoted when it must be and a text kept from running as a formula.
#include "tables/CsvWriter.h"

#include "tables/Delimited.h"
#include "tables/Utf8Text.h"

namespace nuvrek::tables {
namespace {

// `apostrophe` puts one before the field's own bytes, inside the quotes.
void appendField(std::string& out, std::string_view field, bool apostrophe = false)
{
    const bool quoted = field.find_first_of(",\"\r\n") != std::string_view::npos;
    if (quoted)
        out += '"';
    if (apostrophe)
        out += '\'';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        appendUtf8Of(out, static_cast<unsigned char>(c));
    }
    if (quoted)
        out += '"';
}

// A spreadsheet reads a cell that starts with = + - or @ as a formula, and
// some read past a leading tab or CR to one: "=HYPERLINK(...)" in a verse
// would be a live link once the file is opened, and a word "-2+3" would show
// as 1.
bool readAsFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

void appendCsvCell(std::string& out, const Cell& cell)
{
    appendCell(out, cell, [](std::string& to, std::string_view text) { appendField(to, text, readAsFormula(text)); });
}

}  // namespace

void appendCsvHeader(std::string& out, std::span<const std::string_view> columns)
{
    appendRecord(out, columns, ',', "\r\n", [](std::string& to, std::string_view name) { appendField(to, name); });
}

void appendCsvRecord(std::string& out, std::span<const Cell> cells)
{
    appendRecord(out, cells, ',', "\r\n", appendCsvCell);
}

std::string writeCsv(const StudyTable& table, ByteOrderMark mark)
{
    std::string out = mark == ByteOrderMark::with ? "\xEF\xBB\xBF" : "";
    appendCsvHeader(out, table.columns());
    forEachRowOf(table, [&](std::span<const Cell> cells) { appendCsvRecord(out, cells); });
    return out;
}

}  // namespace nuvrek::tables
