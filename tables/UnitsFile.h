// A division of the text read from a units file: UTF-8 rows of unit,first.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/VerseGroups.h"

namespace nuvrek::tables {

// A units file that cannot be read or that holds a row that is not one;
// the message names the file and the line.
class UnitsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The units of a units file's text, `name` being the file's name for the
// errors, in the file's order. Each line that is not empty is one row
// "unit,first": the unit's name in UTF-8 (in double quotes, a quote inside
// doubled, when it holds a comma or a quote), a comma, and the reference of
// its first verse as the verse table writes it (digits, ':', digits). A
// first row "unit,first" is a heading; a byte-order mark and a CR before a
// line's LF are left out. Raises UnitsFileError naming the file and the
// first line that is none of these, and when no row names a unit.
std::vector<UnitStart> parseUnitsFile(std::string_view text, std::string_view name);

// The units of the units file at `path`; a file that cannot be read raises
// UnitsFileError "cannot read units file PATH".
std::vector<UnitStart> readUnitsFile(const std::string& path);

// The message of a unit that does not divide the text, naming the file, the
// unit (in UTF-8) and its first reference: "units file parts.csv: unit 2
// begins at 9:99, which the verse file does not hold".
std::string unitFaultMessage(const UnitFault& fault, std::span<const UnitStart> units, std::string_view fileName);

}  // namespace nuvrek::tables
