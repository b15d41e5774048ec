// A study's counting choices written down once: a convention file, JSON, read into the choices it names.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/study/Convention.h"

namespace nuvrek::tables {

// A convention file that cannot be read or is not one; the message names
// the file and what is wrong.
class ConventionFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A convention file is one JSON object whose keys are choices ("values",
// "hamza", "teh-marbuta", "alef-maksura", "shadda", "superscript-alef",
// "look-alikes") and whose values are their settings as the options spell
// them; a choice it leaves out stays at its default. "values" may also name
// a values file, found beside the convention file when its path is
// relative. The object may instead stand under a key "convention", as a
// table's json-object output writes it, so that the choices of a table can
// be taken again from the table itself. Raises ConventionFileError.
ConventionChoices parseConventionFile(std::string_view text, const std::string& path);

// The convention file at `path`; at most a mebibyte is read.
ConventionChoices readConventionFile(const std::string& path);

}  // namespace nuvrek::tables
