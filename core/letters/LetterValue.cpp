#include "core/letters/LetterValue.h"

#include <array>
#include <stdexcept>

#include "core/letters/Cleaning.h"
#include "core/letters/LetterTable.h"
#include "core/text/DecimalForm.h"

namespace nuvrek {
namespace {

constexpr std::array<std::int32_t, countedLetterCount> letterValues = {
    1, 1, 1, 1, 1, 1, 1,          // hamza and the letters carrying hamza or madda, alef
    2, 400, 400, 500, 3, 8, 600,  // beh, teh marbuta, teh, theh, jeem, hah, khah
    4, 700, 200, 7, 60, 300, 90,  // dal, thal, reh, zain, seen, sheen, sad
    800, 9, 900, 70, 1000, 0,     // dad, tah, zah, ain, ghain, tatweel
    80, 100, 20, 30, 40, 50, 5,   // feh, qaf, kaf, lam, meem, noon, heh
    6, 10, 10,                    // waw, alef maksura, yeh
};

std::array<std::int32_t, 256> buildByteValues()
{
    std::array<std::int32_t, 256> values{};
    for (int i = 0; i < countedLetterCount; ++i)
        values[letterTableByte(i)] = letterValues[static_cast<std::size_t>(i)];
    return values;
}

const std::array<std::int32_t, 256>& byteValues()
{
    static const std::array<std::int32_t, 256> values = buildByteValues();
    return values;
}

}  // namespace

std::int32_t letterValueAt(int index)
{
    if (index < 0 || index >= countedLetterCount)
        throw std::out_of_range("counted letter index");
    return letterValues[static_cast<std::size_t>(index)];
}

std::int32_t characterValue(unsigned char byte)
{
    return byteValues()[byte];
}

std::int32_t Nuvrek(std::string_view text)
{
    // Every byte that Temizle deletes is worth 0, so summing over the raw text
    // gives the value of its cleaning without building it. The sum is kept
    // unsigned so that passing 2^31 wraps with defined behaviour.
    const auto& values = byteValues();
    std::uint32_t sums[4] = {0, 0, 0, 0};
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        sums[0] += static_cast<std::uint32_t>(values[bytes[i]]);
        sums[1] += static_cast<std::uint32_t>(values[bytes[i + 1]]);
        sums[2] += static_cast<std::uint32_t>(values[bytes[i + 2]]);
        sums[3] += static_cast<std::uint32_t>(values[bytes[i + 3]]);
    }
    for (; i < size; ++i)
        sums[0] += static_cast<std::uint32_t>(values[bytes[i]]);
    return static_cast<std::int32_t>(sums[0] + sums[1] + sums[2] + sums[3]);
}

void Nuvrekyaz(std::string_view selection, LineList& report)
{
    report.clear();
    Text heading = "Selected Text = ";
    heading += selection;
    report.append(heading);

    const Text cleaned = Temizle(selection);
    Text breakdown;
    breakdown.reserve(cleaned.size() * 8);
    // Walk from the last character: the breakdown lists the last letter first.
    for (std::size_t p = cleaned.size(); p >= 1; --p) {
        const char c = cleaned[p - 1];
        breakdown += c;
        breakdown += ':';
        breakdown += decimalForm(Nuvrek(std::string_view(&c, 1)));
        if (p > 1)
            breakdown += " + ";
    }
    report.append("Nuvrek = " + decimalForm(Nuvrek(selection)) + " = " + breakdown);
}

}  // namespace nuvrek
