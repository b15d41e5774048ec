// A study table as a JSON array of objects, one a line, alone or in an object that says how it was counted.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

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

// Both, handed to `write` a slice at a time.
void writeJson(const StudyTable& table, const std::function<void(std::string_view)>& write);
void writeJsonObject(const StudyTable& table, const TableSource& source,
                     const std::function<void(std::string_view)>& write);

}  // namespace nuvrek::tables
