// Reading the verse file: its bytes, and the text they give once cut and with CR LF breaks.
#pragma once

#include <string>
#include <string_view>

#include "core/text/Text.h"

namespace nuvrek {

// Every byte of the verse file, read whole, opened for reading only. A file
// that cannot be opened or read raises EFOpenError naming `fileName` as it
// was given.
std::string readVerseFileBytes(const std::string& fileName);

// The loader's rules on bytes already read: the text ends at the first zero
// byte; every line break (CR LF, LF or CR) is stored as CR LF and every other
// byte is kept as it is.
Text verseTextFromBytes(std::string_view bytes);

// The same rules, taking the bytes over: most verse files need no change and
// keep their storage rather than a copy.
Text verseTextFromBytes(std::string&& bytes);

}  // namespace nuvrek
