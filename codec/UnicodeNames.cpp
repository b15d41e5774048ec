#include "codec/UnicodeNames.h"

#include <unicode/uchar.h>

namespace nuvrek::codec {
namespace {

std::string nameOfChoice(char32_t point, UCharNameChoice choice)
{
    // The longest Unicode name has 88 characters.
    char buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(static_cast<UChar32>(point), choice, buffer, sizeof buffer, &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace

std::string unicodeName(char32_t point)
{
    std::string name = nameOfChoice(point, U_UNICODE_CHAR_NAME);
    if (name.empty())
        name = nameOfChoice(point, U_CHAR_NAME_ALIAS);
    return name;
}

}  // namespace nuvrek::codec
