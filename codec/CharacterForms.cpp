// A character's general category and compatibility form, asked of ICU.
#include "codec/CharacterForms.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <stdexcept>

namespace nuvrek::codec {

bool isSpaceSeparator(char32_t point)
{
    // Only general category Zs qualifies, so a tab (Cc) or a line separator (Zl) is not a space
    // separator.
    return u_charType(static_cast<UChar32>(point)) == U_SPACE_SEPARATOR;
}

std::u32string compatibilityForm(char32_t point)
{
    UErrorCode status = U_ZERO_ERROR;
    // Any failure to obtain the normalizer or to normalize is raised as an exception naming ICU's
    // error, never returned as an empty form.
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode normalization is missing: ") + u_errorName(status));
    const icu::UnicodeString decomposed = nfkc->normalize(icu::UnicodeString(static_cast<UChar32>(point)), status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode normalization failed: ") + u_errorName(status));
    std::u32string form;
    // The normalized text is UTF-16; moveIndex32 steps over a surrogate pair as one unit, so each
    // code point becomes exactly one char32_t.
    for (std::int32_t at = 0; at < decomposed.length(); at = decomposed.moveIndex32(at, 1))
        form.push_back(static_cast<char32_t>(decomposed.char32At(at)));
    return form;
}

}  // namespace nuvrek::codec
