// Writing a study table as TSV, tabs, line breaks and backslashes escaped.
#include "tables/TsvWriter.h"

#include "tables/Delimited.h"
#include "tables/Utf8Text.h"

namespace nuvrek::tables {
namespace {

template <bool toUtf8>
void appendEscaped(std::string& out, std::string_view field)
{
    for (const char c : field) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if constexpr (toUtf8)
                    appendUtf8Of(out, static_cast<unsigned char>(c));
                else
                    out += c;
        }
    }
}

}  // namespace

std::string writeTsv(const StudyTable& table, TsvText text)
{
    std::string whole;
    writeTsv(table, text, [&](std::string_view bytes) { whole += bytes; });
    return whole;
}

void writeTsv(const StudyTable& table, TsvText text, const TableOut& write)
{
    if (text == TsvText::utf8)
        writeDelimited(table, '\t', "\n", appendEscaped<true>, write);
    else
        writeDelimited(table, '\t', "\n", appendEscaped<false>, write);
}

}  // namespace nuvrek::tables
