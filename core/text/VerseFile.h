// Reading the verse file: its bytes, and the text they give once cut and with CR LF breaks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/text/Text.h"

namespace nuvrek {

// The verse file as it is read: its text's bytes and how many it had.
struct VerseFileBytes {
    // The bytes before the first zero byte: the text ends there, so nothing
    // after it is read.
    std::string bytes;
    // A regular file's size when it was opened; for a stream (a pipe, a
    // terminal), the bytes read from it, its zero byte included.
    std::uint64_t fileSize = 0;
};

// The verse file, opened for reading only, read up to its first zero byte
// and, when it is a regular file, never past the size it had when opened: a
// file that grows while it is read, or gigabytes of zeros, cost no more than
// their text. A file that cannot be opened or read raises EFOpenError naming
// `fileName` as it was given.
//
// `everyByte`, when given, is handed every byte read, in slices, and reading
// then goes on past the zero byte of a regular file to the size it had, the
// bytes after it handed on but not held: what a fingerprint of the whole
// file needs.
VerseFileBytes readVerseFile(const std::string& fileName,
                             const std::function<void(std::string_view bytes)>& everyByte = {});

// Its bytes alone, as readVerseFile gives them.
std::string readVerseFileBytes(const std::string& fileName);

// The loader's rules on bytes already read: the text ends at the first zero
// byte; every line break (CR LF, LF or CR) is stored as CR LF and every other
// byte is kept as it is.
Text verseTextFromBytes(std::string_view bytes);

// The same rules, taking the bytes over: most verse files need no change and
// keep their storage rather than a copy.
Text verseTextFromBytes(std::string&& bytes);

}  // namespace nuvrek
