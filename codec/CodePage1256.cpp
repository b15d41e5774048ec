// The Windows-1256 code page read once from ICU's converter.
#include "codec/CodePage1256.h"

#include <unicode/ucnv.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace nuvrek::codec {

// Read from ICU's converter for the code page, the converter Qt's own codec
// uses too.
const std::array<char32_t, 256>& windows1256CodePoints()
{
    static const std::array<char32_t, 256> table = [] {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open("windows-1256", &status),
                                                                           &ucnv_close);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("The Windows-1256 code page is missing: ") + u_errorName(status));
        std::array<char32_t, 256> built{};
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const char* from = &byte;
            ucnv_resetToUnicode(converter.get());
            status = U_ZERO_ERROR;
            built[static_cast<std::size_t>(b)] =
                static_cast<char32_t>(ucnv_getNextUChar(converter.get(), &from, &byte + 1, &status));
            if (U_FAILURE(status))
                throw std::runtime_error("The Windows-1256 code page has no character for a byte");
        }
        return built;
    }();
    return table;
}

}  // namespace nuvrek::codec
