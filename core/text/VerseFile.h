#pragma once

#include <string>

#include "core/text/Text.h"

namespace nuvrek {

// Reads the verse file whole, opened for reading only. The text ends at the
// first zero byte; every line break (CR LF, LF or CR) is stored as CR LF and
// every other byte is kept as it is. A file that cannot be opened or read
// raises EFOpenError naming `fileName` as it was given.
Text loadVerseFile(const std::string& fileName);

// The same rules applied to bytes already read.
Text verseTextFromBytes(std::string_view bytes);

}  // namespace nuvrek
