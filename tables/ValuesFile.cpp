// Reading a values file into the letters' values, line by line, each fault named by its line.
#include "tables/ValuesFile.h"

#include <array>
#include <limits>
#include <optional>

#include "codec/Utf8Edge.h"
#include "core/letters/LetterTable.h"
#include "core/text/WholeNumber.h"
#include "tables/SmallFiles.h"

namespace nuvrek::tables {
namespace {

// The counted letter a field names, or nothing.
std::optional<int> countedLetterOf(std::string_view field)
{
    try {
        const std::string bytes = codec::utf8ToWindows1256(field, "values file");
        if (bytes.size() != 1)
            return std::nullopt;
        const int entry = countedLetterIndex(static_cast<unsigned char>(bytes[0]));
        return entry < 0 ? std::nullopt : std::optional<int>(entry);
    } catch (const codec::ConversionError&) {
        return std::nullopt;
    }
}

std::optional<std::int32_t> valueOf(std::string_view field)
{
    // A letter is worth nothing or more: the chance of a multiple works with
    // sums that only grow, and a row's value stays within 32 bits as
    // Nuvrek's sum does.
    const auto number = parseWholeNumber(field);
    if (!number || *number < 0 || *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

}  // namespace

LetterValues parseValuesFile(std::string_view text, std::string_view name)
{
    LetterValues values{};
    std::array<std::int64_t, countedLetterCount> namedOn{};
    forEachCsvRow(text, "letter,value", [&](std::string_view line, std::int64_t lineNumber) {
        const auto fault = [&](const std::string& what) {
            return ValuesFileError("values file " + std::string(name) + ", line " + std::to_string(lineNumber) + ": "
                                   + what);
        };
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            throw fault("not a row of letter,value");
        const std::optional<int> letter = countedLetterOf(line.substr(0, comma));
        if (!letter)
            throw fault("the letter is none of the 37 counted letters");
        const std::optional<std::int32_t> value = valueOf(line.substr(comma + 1));
        if (!value)
            throw fault("the value is not a whole number from 0 to 2147483647");
        auto& named = namedOn[static_cast<std::size_t>(*letter)];
        if (named != 0)
            throw fault("the letter has a value already, on line " + std::to_string(named));
        named = lineNumber;
        values[static_cast<std::size_t>(*letter)] = *value;
    });
    return values;
}

LetterValues readValuesFile(const std::string& path)
{
    const SmallFileText file = readSmallFile(path);
    if (!file.text)
        throw ValuesFileUnreadable("cannot read values file " + path);
    return parseValuesFile(*file.text, path);
}

}  // namespace nuvrek::tables
