// A study table as a JSON array of objects, one a line, alone or in an object that says how it was counted.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/study/StudyTable.h"
#include "tables/TableFormat.h"

namespace nuvrek::tables {

// One JSON array of objects keyed by the column names, one object a line:
// numbers as numbers, texts in UTF-8, an empty cell as null.
std::string writeJson(const StudyTable& table);

// {"convention": {"values": "default", ...}, "verse_file": {"name": ...,
// "sha256": ..., "counted_sha256": ...}, "rows": [...]}: the convention and
// the verse file a line each, then "rows" as writeJson writes the array, one
// object a line. A convention file can read the object back.
std::string writeJsonObject(const StudyTable& table, const TableSource& source);

// The same files a piece at a time: the opening of the array, or of the
// object up to its array; each row, keyed by `keys` (jsonKeys of the
// columns), `first` for the first one; the end of the array, or of the array
// and the object.
void appendJsonArrayOpening(std::string& out);
void appendJsonObjectOpening(std::string& out, const TableSource& source);
void appendJsonRow(std::string& out, std::span<const std::string> keys, std::span<const Cell> cells, bool first);
void appendJsonArrayEnd(std::string& out);
void appendJsonObjectEnd(std::string& out);

// The keys of the rows' objects: the column names in UTF-8, as a column may
// be named by a letter.
std::vector<std::string> jsonKeys(std::span<const std::string_view> columns);

}  // namespace nuvrek::tables
