// Fuzzing the integer conversion: both forms agree, and every value's decimal form comes back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "FuzzCheck.h"
#include "core/errors.h"
#include "core/numbers/IntegerConversion.h"
#include "core/text/DecimalForm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Any text: a value, or EConvertError naming the whole text; the two
    // forms of the conversion agree.
    const auto value = nuvrek::tryConvertInteger(text);
    try {
        const std::int32_t converted = nuvrek::convertInteger(text);
        FUZZ_CHECK(value && *value == converted);
    } catch (const nuvrek::EConvertError& error) {
        FUZZ_CHECK(!value);
        FUZZ_CHECK(error.message() == "'" + std::string(text) + "' is not a valid integer value");
    }

    // The decimal form of every 32-bit value converts back to it.
    if (size >= 4) {
        std::int32_t number;
        std::memcpy(&number, data, 4);
        FUZZ_CHECK(nuvrek::convertInteger(nuvrek::decimalForm(number)) == number);
    }
    return 0;
}
