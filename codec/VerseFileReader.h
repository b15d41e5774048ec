// Reading a verse file in either encoding into the verse text, with the summary of how it was read.
#pragma once

#include <string>

#include "codec/VerseFileSummary.h"
#include "core/text/ReadingRules.h"
#include "core/text/Text.h"

namespace nuvrek::codec {

struct LoadedVerses {
    // Windows-1256 bytes under the loader's rules: what the verse pane holds.
    Text text;
    VerseFileSummary summary;
};

// A verse file's bytes as read, turned into the verse text: bytes found to be
// UTF-8 (see detectVerseEncoding) are converted first, then the loader's rules
// (line breaks, the zero byte) apply once. `rules` say what becomes of the
// characters of a UTF-8 file that the code page cannot hold as they are.
LoadedVerses versesFromBytes(std::string bytes, bool declaredUtf8 = false, ReadingRules rules = {});

// The verse file read once and turned into the verse text as above. A file
// that cannot be opened or read raises EFOpenError naming `fileName` as it
// was given.
LoadedVerses readVerseFile(const std::string& fileName, bool declaredUtf8 = false, ReadingRules rules = {});

// Which text exactly: the SHA-256 of the verse file's bytes as read (what
// sha256sum prints for it) and of the text counted (the Windows-1256 bytes
// after the UTF-8 reading and the line rules), 64 hex digits each.
struct VerseFingerprints {
    std::string file;
    std::string counted;
};

struct FingerprintedVerses {
    LoadedVerses verses;
    VerseFingerprints fingerprints;
};

// The verse file read as readVerseFile reads it, with its fingerprints.
FingerprintedVerses readFingerprintedVerseFile(const std::string& fileName, bool declaredUtf8 = false,
                                               ReadingRules rules = {});

}  // namespace nuvrek::codec
