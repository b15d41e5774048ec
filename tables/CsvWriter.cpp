// Writing a study table as CSV, a field quoted when it must be and a text kept from running as a formula.
#include "tables/CsvWriter.h"

#include "tables/Delimited.h"
#include "tables/Utf8Text.h"

namespace nuvrek::tables {
namespace {

bool needsQuotes(std::string_view text)
{
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

// The bytes of a field in UTF-8, its quotes doubled.
void appendFieldBytes(std::string& out, std::string_view bytes)
{
    for (const char c : bytes) {
        if (c == '"')
            out += '"';
        appendUtf8Of(out, static_cast<unsigned char>(c));
    }
}

void appendName(std::string& out, std::string_view name)
{
    const bool quoted = needsQuotes(name);
    if (quoted)
        out += '"';
    appendFieldBytes(out, name);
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
    switch (cell.kind) {
        case Cell::Kind::number:
            appendNumber(out, cell.number);
            return;
        case Cell::Kind::none:
            return;
        case Cell::Kind::text:
            break;
    }
    // The cut marks need no quotes, and a text that starts with one runs as
    // no formula.
    const bool quoted = needsQuotes(cell.text);
    if (quoted)
        out += '"';
    if (cell.cutBefore)
        appendUtf8Of(out, static_cast<unsigned char>(cutMark));
    else if (readAsFormula(cell.text))
        out += '\'';
    appendFieldBytes(out, cell.text);
    if (cell.cutAfter)
        appendUtf8Of(out, static_cast<unsigned char>(cutMark));
    if (quoted)
        out += '"';
}

}  // namespace

void appendCsvHeader(std::string& out, std::span<const std::string_view> columns)
{
    appendRecord(out, columns, ',', "\r\n", appendName);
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
