// Fuzzing the Divide report: the true remainder for primes, a result or a clean error for any divisor.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/errors.h"
#include "core/numbers/Divide.h"
#include "core/text/DecimalForm.h"
#include "core/text/TextLines.h"

namespace {

constexpr std::array<std::int32_t, 8> primes = {3, 7, 13, 19, 997, 1009, 65521, 2147483647};

}  // namespace

// The first byte picks a divisor: a prime other than 2 and 5, whose remainder
// must be the true one, or (past the primes) a divisor text made of the next
// bytes, which must give a result or a clean error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    nuvrek::TextLines pane;

    if (data[0] < primes.size() * 16) {
        const std::int32_t divisor = primes[data[0] % primes.size()];
        std::uint64_t remainder = 0, digits = 0;
        for (const char c : rest)
            if (c >= '0' && c <= '9')
                remainder =
                    (remainder * 10 + static_cast<std::uint64_t>(c - '0')) % static_cast<std::uint64_t>(divisor),
                ++digits;
        nuvrek::Divide(nuvrek::decimalForm(divisor), rest, pane);
        FUZZ_CHECK(pane.bytes()
                   == "Number of Digits = " + std::to_string(digits) + "\r\nRemainer = " + std::to_string(remainder)
                          + "\r\n");
        return 0;
    }

    const std::size_t cut = std::min<std::size_t>(rest.size(), 12);
    try {
        nuvrek::Divide(rest.substr(0, cut), rest.substr(cut), pane);
        FUZZ_CHECK(pane.count() == 2);
    } catch (const nuvrek::NuvrekError&) {
        FUZZ_CHECK(pane.count() <= 1);
    }
    return 0;
}
