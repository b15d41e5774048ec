// Writing a study table as TSV, tabs, line breaks and backslashes escaped.
#include "tables/TsvWriter.h"

#include <array>

#include "tables/Delimited.h"
#include "tables/Utf8Text.h"

namespace nuvrek::tables {
namespace {

template <bool toUtf8>
void appendEscapedCharacter(std::string& out, char c)
{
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

// Whether a byte is written escaped: a tab, LF, CR or backslash.
constexpr std::array<bool, 256> escapedBytes = [] {
    std::array<bool, 256> escaped{};
    for (const unsigned char byte : {'\t', '\n', '\r', '\\'})
        escaped[byte] = true;
    return escaped;
}();

template <bool toUtf8>
void appendEscaped(std::string& out, std::string_view field)
{
    if constexpr (!toUtf8) {
        // A field's bytes are written as they stand up to the next one to
        // escape: whole runs at once, which is most of a table's bytes.
        std::size_t start = 0;
        for (std::size_t at = 0; at < field.size(); ++at) {
            if (!escapedBytes[static_cast<unsigned char>(field[at])])
                continue;
            out.append(field.substr(start, at - start));
            appendEscapedCharacter<toUtf8>(out, field[at]);
            start = at + 1;
        }
        out.append(field.substr(start));
        return;
    }
    for (const char c : field)
        appendEscapedCharacter<toUtf8>(out, c);
}

void appendEscapedIn(std::string& out, std::string_view field, TsvText text)
{
    if (text == TsvText::utf8)
        appendEscaped<true>(out, field);
    else
        appendEscaped<false>(out, field);
}

}  // namespace

void appendTsvHeader(std::string& out, std::span<const std::string_view> columns, TsvText text)
{
    appendRecord(out, columns, '\t', "\n",
                 [&](std::string& to, std::string_view name) { appendEscapedIn(to, name, text); });
}

void appendTsvRecord(std::string& out, std::span<const Cell> cells, TsvText text)
{
    appendRecord(out, cells, '\t', "\n", [&](std::string& to, const Cell& cell) {
        appendCell(to, cell, [&](std::string& into, std::string_view field) { appendEscapedIn(into, field, text); });
    });
}

std::string writeTsv(const StudyTable& table, TsvText text)
{
    std::string out;
    appendTsvHeader(out, table.columns(), text);
    forEachRowOf(table, [&](std::span<const Cell> cells) { appendTsvRecord(out, cells, text); });
    return out;
}

}  // namespace nuvrek::tables
