// A character's Unicode name, asked of ICU.
#include "codec/UnicodeNames.h"

#include <unicode/uchar.h>

namespace nuvrek::codec {

std::string unicodeName(char32_t point)
{
    // The longest Unicode name has 88 characters.
    char buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(static_cast<UChar32>(point), U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace nuvrek::codec
