// Whether a verse file's bytes are read as UTF-8 or as Windows-1256, and the Arabic blocks.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace nuvrek::codec {

enum class VerseEncoding { Windows1256, Utf8 };

struct DetectedEncoding {
    VerseEncoding encoding = VerseEncoding::Windows1256;
    // The bytes start with the UTF-8 byte-order mark.
    bool byteOrderMark = false;
    // Where the bytes stop being valid UTF-8 (from 0); nothing when they are
    // valid throughout.
    std::optional<std::size_t> firstInvalidByte;
};

// How a verse file's bytes are read. They are UTF-8 when they start with the
// byte-order mark, or when all of them are valid UTF-8 and they hold at least
// one character of the Arabic blocks; with `declaredUtf8` (the user said the
// file is UTF-8) valid UTF-8 is enough. Everything else is Windows-1256: a real
// Arabic text in that code page is not valid UTF-8 beyond a few bytes.
DetectedEncoding detectVerseEncoding(std::string_view bytes, bool declaredUtf8 = false);

// Whether the code point lies in one of the Arabic blocks, presentation forms
// included.
bool isInArabicBlocks(char32_t point);

// Whether the code point lies in the Arabic presentation-form blocks.
bool isArabicPresentationForm(char32_t point);

// The UTF-8 byte-order mark.
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace nuvrek::codec
