#include "tables/CsvWriter.h"

#include "codec/Utf8Edge.h"
#include "tables/Delimited.h"

namespace nuvrek::tables {
namespace {

void appendField(std::string& out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string writeCsv(const StudyTable& table, ByteOrderMark mark)
{
    // Quotes, commas and line ends are ASCII, which the mapping keeps as it
    // is, so converting the whole file equals converting each field.
    std::string utf8 = codec::windows1256ToUtf8(writeDelimited(table, ',', "\r\n", appendField));
    return mark == ByteOrderMark::with ? "\xEF\xBB\xBF" + utf8 : utf8;
}

}  // namespace nuvrek::tables
