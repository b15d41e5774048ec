// A study table as a JSON array of objects, one a line, alone or in an object that says how it was counted.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/study/ConventionNames.h"
#include "core/study/StudyTable.h"

namespace nuvrek::tables {

// One JSON array of objects keyed by the column names, one object a line:
// numbers as numbers, texts in UTF-8, an empty cell as null.
std::string writeJson(const StudyTable& table);

// {"convention": {"values": "default", ...}, "rows": [...]}: the convention
// on the first line, then "rows" as writeJson writes the array, one object a
// line. A convention file can read the object back.
std::string writeJsonObject(const StudyTable& table, std::span<const ChoiceSetting> convention);

// The same files a piece at a time: the opening of the array, or of the
// object up to its array; each row, `first` for the first one; the end of
// the array, or of the array and the object.
void appendJsonArrayOpening(std::string& out);
void appendJsonObjectOpening(std::string& out, std::span<const ChoiceSetting> convention);
void appendJsonRow(std::string& out, std::span<const std::string_view> columns, std::span<const Cell> cells,
                   bool first);
void appendJsonArrayEnd(std::string& out);
void appendJsonObjectEnd(std::string& out);

}  // namespace nuvrek::tables
