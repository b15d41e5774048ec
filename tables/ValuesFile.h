// A table of letter values read from a values file: UTF-8 rows of letter,value.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/study/Convention.h"

namespace nuvrek::tables {

// A values file that cannot be read or that holds a row that is not one;
// the message names the file and the line.
class ValuesFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The file itself could not be opened or read.
class ValuesFileUnreadable : public ValuesFileError {
public:
    using ValuesFileError::ValuesFileError;
};

// The values of a values file's text, `name` being the file's name for the
// errors. Each line that is not empty is one row "letter,value": one of the
// 37 counted letters in UTF-8, a comma, and a whole number that fits in 32
// bits; a first row "letter,value" is a heading, a byte-order mark and a CR
// before a line's LF are left out. A letter no row names is worth 0. Raises
// ValuesFileError naming the file and the first line that is none of these, or
// that names a letter a second time.
LetterValues parseValuesFile(std::string_view text, std::string_view name);

// The values of the values file at `path`; a file that cannot be read
// raises ValuesFileUnreadable "cannot read values file PATH".
LetterValues readValuesFile(const std::string& path);

}  // namespace nuvrek::tables
