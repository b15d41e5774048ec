// Reading a verse file: its encoding found, UTF-8 converted, the loader's rules applied once.
#include "codec/VerseFileReader.h"

#include <algorithm>

#include "codec/Sha256.h"
#include "codec/Utf8Verses.h"
#include "codec/VerseEncoding.h"
#include "core/text/VerseFile.h"

namespace nuvrek::codec {
namespace {

// Lines as a pane counts them: a final break adds no empty line.
std::uint64_t lineCount(std::string_view crLfText)
{
    const auto breaks = static_cast<std::uint64_t>(std::count(crLfText.begin(), crLfText.end(), '\n'));
    return breaks + (!crLfText.empty() && crLfText.back() != '\n' ? 1 : 0);
}

}  // namespace

LoadedVerses versesFromBytes(std::string bytes, bool declaredUtf8, ReadingRules rules)
{
    LoadedVerses loaded;
    VerseFileSummary& summary = loaded.summary;
    summary.bytesRead = bytes.size();
    // Nothing from a zero byte on is text, so nothing there decides the
    // encoding or is counted; UTF-8 writes a zero byte only for U+0000.
    const std::string_view text = upToFirstNul(bytes);
    const DetectedEncoding detected = detectVerseEncoding(text, declaredUtf8);
    summary.encoding = detected.encoding;
    summary.reading = rules;
    summary.byteOrderMark = detected.byteOrderMark;
    if (detected.encoding == VerseEncoding::Utf8) {
        Utf8Conversion converted = convertUtf8Verses(text, rules);
        summary.changes = std::move(converted.changes);
        summary.keptLookAlikes = std::move(converted.kept);
        summary.invalidBytes = converted.invalidBytes;
        loaded.text = verseTextFromBytes(std::move(converted.bytes));
    } else {
        summary.firstInvalidByte = detected.firstInvalidByte;
        loaded.text = verseTextFromBytes(std::move(bytes));
    }
    summary.bytesLoaded = loaded.text.size();
    summary.lines = lineCount(loaded.text);
    return loaded;
}

LoadedVerses readVerseFile(const std::string& fileName, bool declaredUtf8, ReadingRules rules)
{
    return versesFromBytes(readVerseFileBytes(fileName), declaredUtf8, rules);
}

FingerprintedVerses readFingerprintedVerseFile(const std::string& fileName, bool declaredUtf8, ReadingRules rules)
{
    FingerprintedVerses read;
    std::string bytes = readVerseFileBytes(fileName);
    read.fingerprints.file = sha256Hex(bytes);
    read.verses = versesFromBytes(std::move(bytes), declaredUtf8, rules);
    read.fingerprints.counted = sha256Hex(read.verses.text);
    return read;
}

}  // namespace nuvrek::codec
