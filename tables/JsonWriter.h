// A study table as a JSON array of objects, one a line.
#pragma once

#include <string>

#include "core/study/StudyTable.h"

namespace nuvrek::tables {

// One JSON array of objects keyed by the column names, one object a line:
// numbers as numbers, texts in UTF-8, an empty cell as null.
std::string writeJson(const StudyTable& table);

}  // namespace nuvrek::tables
