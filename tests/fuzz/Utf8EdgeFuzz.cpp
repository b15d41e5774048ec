#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "FuzzCheck.h"
#include "Utf8Edge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Every Windows-1256 text comes back unchanged through UTF-8.
    const std::string utf8 = nuvrek::cli::windows1256ToUtf8(bytes);
    FUZZ_CHECK(nuvrek::cli::utf8ToWindows1256(utf8, "fuzz") == bytes);

    // Read as UTF-8, the input either converts and comes back the same, or is
    // refused with a usage error.
    try {
        const std::string converted = nuvrek::cli::utf8ToWindows1256(bytes, "fuzz");
        FUZZ_CHECK(nuvrek::cli::windows1256ToUtf8(converted) == bytes);
    } catch (const nuvrek::cli::UsageError&) {
    }
    return 0;
}
