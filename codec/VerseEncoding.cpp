// Telling a UTF-8 verse file from a Windows-1256 one.
#include "codec/VerseEncoding.h"

#include "codec/Utf8Edge.h"

namespace nuvrek::codec {

// Presentation Forms-A (U+FB50 to U+FDFF) and Presentation Forms-B (U+FE70 to U+FEFF).
bool isArabicPresentationForm(char32_t point)
{
    return (point >= 0xFB50 && point <= 0xFDFF) || (point >= 0xFE70 && point <= 0xFEFF);
}

bool isInArabicBlocks(char32_t point)
{
    // The Arabic block (U+0600 to U+06FF) and Arabic Supplement (U+0750 to U+077F), plus the
    // presentation forms.
    return (point >= 0x0600 && point <= 0x06FF) || (point >= 0x0750 && point <= 0x077F)
           || isArabicPresentationForm(point);
}

DetectedEncoding detectVerseEncoding(std::string_view bytes, bool declaredUtf8)
{
    DetectedEncoding detected;
    detected.byteOrderMark = bytes.starts_with(utf8ByteOrderMark);
    bool holdsArabic = false;
    for (std::size_t at = 0; at < bytes.size();) {
        // Most of a verse file's bytes outside its letters are ASCII.
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        char32_t point = 0;
        const std::size_t length = decodeUtf8(bytes, at, point);
        // A zero length marks a byte that starts no valid sequence; the scan stops there, so only
        // the first such place is recorded.
        if (length == 0) {
            detected.firstInvalidByte = at;
            break;
        }
        holdsArabic = holdsArabic || isInArabicBlocks(point);
        at += length;
    }
    const bool valid = !detected.firstInvalidByte;
    // A byte-order mark makes the bytes UTF-8 even when they are invalid later. Plain ASCII with
    // no Arabic and no declaration stays Windows-1256.
    if (detected.byteOrderMark || (valid && (holdsArabic || declaredUtf8)))
        detected.encoding = VerseEncoding::Utf8;
    return detected;
}

}  // namespace nuvrek::codec
