// Fuzzing the value and letter reports: the total is the sum of its breakdown, the counts Harfler's.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/letters/Cleaning.h"
#include "core/letters/LetterStats.h"
#include "core/letters/LetterValue.h"
#include "core/text/TextLines.h"

namespace {

// The value report's total equals the sum of its breakdown.
void checkValueReport(std::string_view selection)
{
    nuvrek::TextLines pane;
    nuvrek::Nuvrekyaz(selection, pane);

    // The breakdown holds no line break, so the total is the last line.
    const std::string_view totalLine = pane.fullLine(pane.count() - 1);
    const std::string_view prefix = "Nuvrek = ";
    FUZZ_CHECK(totalLine.substr(0, prefix.size()) == prefix);
    std::size_t at = prefix.size();
    auto readNumber = [&]() {
        bool negative = false;
        if (at < totalLine.size() && totalLine[at] == '-')
            negative = true, ++at;
        std::int64_t value = 0;
        const std::size_t start = at;
        while (at < totalLine.size() && totalLine[at] >= '0' && totalLine[at] <= '9')
            value = value * 10 + (totalLine[at++] - '0');
        FUZZ_CHECK(at > start);
        return negative ? -value : value;
    };
    const std::int64_t total = readNumber();
    FUZZ_CHECK(totalLine.substr(at, 3) == " = ");
    at += 3;

    // Every part is one character, ":" and its value; the total is their sum
    // in 32-bit arithmetic, and there is one part per cleaned character.
    const nuvrek::Text cleaned = nuvrek::Temizle(selection);
    std::uint32_t sum = 0;
    std::size_t parts = 0;
    while (at < totalLine.size()) {
        if (parts > 0) {
            FUZZ_CHECK(totalLine.substr(at, 3) == " + ");
            at += 3;
        }
        FUZZ_CHECK(at + 1 < totalLine.size());
        FUZZ_CHECK(totalLine[at] == cleaned[cleaned.size() - 1 - parts]);
        FUZZ_CHECK(totalLine[at + 1] == ':');
        at += 2;
        sum += static_cast<std::uint32_t>(readNumber());
        ++parts;
    }
    FUZZ_CHECK(parts == cleaned.size());
    FUZZ_CHECK(static_cast<std::int32_t>(sum) == total);
    FUZZ_CHECK(total == nuvrek::Nuvrek(selection));
}

// The letter report: the number of letters is at least the sum of the
// counts, and the frequency line lists exactly the counts of Harfler.
void checkLetterReport(std::string_view selection)
{
    nuvrek::TextLines pane;
    nuvrek::Letters(selection, pane);
    const nuvrek::Text cleaned = nuvrek::Temizle(selection);
    nuvrek::LetterCounts counts{};
    nuvrek::Harfler(cleaned, counts);
    std::int64_t sum = 0;
    nuvrek::Text frequencies;
    for (int k = 0; k < nuvrek::countedLetterCount; ++k) {
        FUZZ_CHECK(counts[static_cast<std::size_t>(k)] >= 0);
        sum += counts[static_cast<std::size_t>(k)];
        if (counts[static_cast<std::size_t>(k)] != 0)
            frequencies += std::string(nuvrek::letterTableEntry(k)) + ":"
                           + std::to_string(counts[static_cast<std::size_t>(k)]) + ",";
    }
    FUZZ_CHECK(sum <= static_cast<std::int64_t>(cleaned.size()));
    const std::int32_t n = pane.count();
    FUZZ_CHECK(pane.fullLine(0) == "Selected Text = ");
    FUZZ_CHECK(pane.fullLine(n - 3) == "Number of Letters = " + std::to_string(cleaned.size()));
    FUZZ_CHECK(pane.fullLine(n - 2) == "Frequency of Letters = ");
    FUZZ_CHECK(pane.fullLine(n - 1) == frequencies);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view selection(reinterpret_cast<const char*>(data), size);
    checkValueReport(selection);
    checkLetterReport(selection);
    return 0;
}
