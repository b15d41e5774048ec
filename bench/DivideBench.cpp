// Benchmarks of the Divide report on ten million digits, for small and large divisors.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/numbers/Divide.h"
#include "core/text/TextLines.h"

namespace {

// Ten million random digits pasted as lines of 80.
const std::string& tenMillionDigits()
{
    static const std::string number = [] {
        std::mt19937 random(19);
        std::uniform_int_distribution<int> digit(0, 9);
        std::string text;
        constexpr std::size_t digits = 10'000'000;
        text.reserve(digits + digits / 40);
        for (std::size_t i = 0; i < digits; ++i) {
            if (i > 0 && i % 80 == 0)
                text += "\r\n";
            text += static_cast<char>('0' + digit(random));
        }
        return text;
    }();
    return number;
}

void BM_Divide(benchmark::State& state, const char* divisor)
{
    const std::string& number = tenMillionDigits();
    nuvrek::TextLines results;
    for (auto _ : state) {
        nuvrek::Divide(divisor, number, results);
        benchmark::DoNotOptimize(results.bytes().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * number.size()));
}
// 19 is the default; 2 restarts its weights at every digit; 1000 is the
// largest divisor a table of 999 weights would allow; 2147483647 is the
// largest divisor there is.
BENCHMARK_CAPTURE(BM_Divide, ten_million_digits_by_19, "19")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Divide, ten_million_digits_by_2, "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Divide, ten_million_digits_by_1000, "1000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Divide, ten_million_digits_by_2147483647, "2147483647")->Unit(benchmark::kMillisecond);

}  // namespace
