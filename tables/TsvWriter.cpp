#include "tables/TsvWriter.h"

#include "codec/Utf8Edge.h"
#include "tables/Delimited.h"

namespace nuvrek::tables {
namespace {

void appendEscaped(std::string& out, std::string_view field)
{
    for (const char c : field) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
}

}  // namespace

std::string writeTsv(const StudyTable& table, TsvText text)
{
    std::string out = writeDelimited(table, '\t', "\n", appendEscaped);
    // Every escape and separator is ASCII, which the mapping keeps as it is,
    // so converting the whole file equals converting each field.
    return text == TsvText::utf8 ? codec::windows1256ToUtf8(out) : out;
}

}  // namespace nuvrek::tables
