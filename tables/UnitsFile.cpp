// Reading a units file into the units' names and first references, each fault named by its line.
#include "tables/UnitsFile.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "codec/Utf8Edge.h"

namespace nuvrek::tables {
namespace {

// An empty text is not digits, so "2:" and ":5" both fail even though they contain no other byte.
bool isDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "2:255": digits, a colon, digits.
bool isReference(std::string_view text)
{
    // The text is split at the first colon, so in "2:25:5" the part after it is "25:5", which is
    // not digits, and the reference fails.
    const std::size_t colon = text.find(':');
    return colon != std::string_view::npos && isDigits(text.substr(0, colon)) && isDigits(text.substr(colon + 1));
}

// `name` is owned because a quoted name loses its doubled quotes. `first` views the line, so a Row
// must not outlive the text it was read from.
struct Row {
    std::string name;
    std::string_view first;
};

// A row's two fields; nothing when it is not two fields. A quoted name ends
// at its closing quote; an unquoted one at the last comma, since a
// reference holds none.
std::optional<Row> fieldsOf(std::string_view line)
{
    // An unquoted name ends at the last comma: "a,b,2:255" gives the name "a,b" and the first
    // verse "2:255". A line with no comma is not a row.
    if (line.empty() || line.front() != '"') {
        const std::size_t comma = line.rfind(',');
        if (comma == std::string_view::npos)
            return std::nullopt;
        return Row{std::string(line.substr(0, comma)), line.substr(comma + 1)};
    }
    Row row;
    // For "\"a\"\"b\",2:3", the scan starts at 1 and finds a quote at 2. The next byte is also a
    // quote, so it appends "a" and a quote and goes on from 4. The quote at 5 is followed by a
    // comma, so the name is a"b and the first verse is "2:3".
    std::size_t at = 1;
    for (;;) {
        const std::size_t quote = line.find('"', at);
        if (quote == std::string_view::npos)
            return std::nullopt;
        row.name.append(line.substr(at, quote - at));
        if (quote + 1 < line.size() && line[quote + 1] == '"') {
            row.name += '"';
            at = quote + 2;
            continue;
        }
        // A closing quote must be followed by a comma. A line that ends there, or a quote followed
        // by any other byte, is not two fields.
        if (quote + 1 >= line.size() || line[quote + 1] != ',')
            return std::nullopt;
        row.first = line.substr(quote + 2);
        return row;
    }
}

}  // namespace

std::vector<UnitStart> parseUnitsFile(std::string_view text, std::string_view name)
{
    // The byte-order mark is dropped only at the very start of the text.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix(byteOrderMark.size());
    std::vector<UnitStart> units;
    bool firstRow = true;
    // Blank lines are counted too, so every message gives the line's number as it stands in the
    // file.
    std::int64_t lineNumber = 0;
    const auto fault = [&](const std::string& what) {
        return UnitsFileError("units file " + std::string(name) + ", line " + std::to_string(lineNumber) + ": " + what);
    };
    while (!text.empty()) {
        ++lineNumber;
        // When the last line has no LF, `end` is npos: the line takes the rest of the text, and
        // the whole text is removed, which ends the loop.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        // Only the first line that is not empty may be the heading. A later "unit,first" is read
        // as a row and fails the reference check.
        const bool heading = firstRow && line == "unit,first";
        firstRow = false;
        if (heading)
            continue;
        const std::optional<Row> row = fieldsOf(line);
        if (!row)
            throw fault("not a row of unit,first");
        if (row->name.empty())
            throw fault("the unit has no name");
        if (!isReference(row->first))
            throw fault("the first verse is not a reference such as 2:255");
        UnitStart unit;
        try {
            // Names are kept in Windows-1256. A name with no form in it is a fault of its own
            // line, not a conversion error.
            unit.name = codec::utf8ToWindows1256(row->name, "units file");
        } catch (const codec::ConversionError&) {
            throw fault("the unit's name is not UTF-8 that Windows-1256 can hold");
        }
        unit.first = row->first;
        units.push_back(std::move(unit));
    }
    // A text holding only blank lines or the heading names no unit. This message has no line
    // number, since no single line is at fault.
    if (units.empty())
        throw UnitsFileError("units file " + std::string(name) + " names no unit");
    return units;
}

std::vector<UnitStart> readUnitsFile(const std::string& path)
{
    const auto cannotRead = [&] { return UnitsFileError("cannot read units file " + path); };
    // The file is read in binary so that its CR bytes reach the parser, which drops them before an
    // LF itself.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw cannotRead();
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reading to the end leaves eof set, and failbit may be set with it, so only bad() marks a
    // read that failed.
    if (file.bad())
        throw cannotRead();
    return parseUnitsFile(text, path);
}

std::string unitFaultMessage(const UnitFault& fault, std::span<const UnitStart> units, std::string_view fileName)
{
    // `fault.unit` is an index into `units`, so the fault must come from this same list of units.
    const UnitStart& unit = units[fault.unit];
    std::string message = "units file " + std::string(fileName) + ": unit " + codec::windows1256ToUtf8(unit.name)
                          + " begins at " + std::string(unit.first);
    // There are two kinds of fault: notInText, and every other kind, which gets the message about
    // the previous unit.
    if (fault.kind == UnitFault::Kind::notInText)
        return message + ", which the verse file does not hold";
    return message + ", which the verse file holds only before the previous unit's first verse";
}

}  // namespace nuvrek::tables
