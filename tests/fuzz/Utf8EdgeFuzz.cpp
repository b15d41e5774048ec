// Fuzzing the conversion between Windows-1256 and UTF-8: every round trip, or a usage error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "codec/Utf8Edge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Every Windows-1256 text comes back unchanged through UTF-8.
    const std::string utf8 = nuvrek::codec::windows1256ToUtf8(bytes);
    FUZZ_CHECK(nuvrek::codec::utf8ToWindows1256(utf8, "fuzz") == bytes);

    // Read as UTF-8, the input either converts and comes back the same, or is
    // refused with a usage error.
    try {
        const std::string converted = nuvrek::codec::utf8ToWindows1256(bytes, "fuzz");
        FUZZ_CHECK(nuvrek::codec::windows1256ToUtf8(converted) == bytes);
    } catch (const nuvrek::codec::ConversionError&) {
    }
    return 0;
}
