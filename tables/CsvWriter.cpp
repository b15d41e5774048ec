// Writing a study table as CSV, a field quoted when it must be.
#include "tables/CsvWriter.h"

#include "tables/Delimited.h"
#include "tables/Utf8Text.h"

namespace nuvrek::tables {
namespace {

void appendField(std::string& out, std::string_view field)
{
    const bool quoted = field.find_first_of(",\"\r\n") != std::string_view::npos;
    if (quoted)
        out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        appendUtf8Of(out, static_cast<unsigned char>(c));
    }
    if (quoted)
        out += '"';
}

}  // namespace

std::string writeCsv(const StudyTable& table, ByteOrderMark mark)
{
    std::string whole;
    writeCsv(table, mark, [&](std::string_view bytes) { whole += bytes; });
    return whole;
}

void writeCsv(const StudyTable& table, ByteOrderMark mark, const TableOut& write)
{
    if (mark == ByteOrderMark::with)
        write("\xEF\xBB\xBF");
    writeDelimited(table, ',', "\r\n", appendField, write);
}

}  // namespace nuvrek::tables
