// The value of each byte, Nuvrek's sum, and the value report Nuvrekyaz with its letter-by-letter breakdown.
#include "core/letters/LetterValue.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/letters/Cleaning.h"
#include "core/letters/LetterTable.h"
#include "core/text/DecimalForm.h"
#include "core/text/LineWriter.h"

namespace nuvrek {
namespace {

constexpr std::array<std::int32_t, countedLetterCount> letterValues = {
    1,   1,   1,   1,   1,    1,   1,    // hamza and the letters carrying hamza or madda, alef
    2,   400, 400, 500, 3,    8,   600,  // beh, teh marbuta, teh, theh, jeem, hah, khah
    4,   700, 200, 7,   60,   300, 90,   // dal, thal, reh, zain, seen, sheen, sad
    800, 9,   900, 70,  1000, 0,         // dad, tah, zah, ain, ghain, tatweel
    80,  100, 20,  30,  40,   50,  5,    // feh, qaf, kaf, lam, meem, noon, heh
    6,   10,  10,                        // waw, alef maksura, yeh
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

void Nuvrekyaz(std::string_view selectionView, LineList& report)
{
    const ReportInput selection(selectionView, report);
    const std::string_view text = selection.view();
    report.clear();

    // The breakdown, "c:value" for each byte that Temizle keeps, last first,
    // " + " between, is written once, straight into the pane: a selection of
    // many megabytes makes a breakdown of several times its size, and neither
    // the cleaned text nor a copy of the line is ever held beside it. Each
    // byte's " + c:value" is made once, for all 256 bytes; with the longest
    // decimal form of a 32-bit value it is 16 bytes.
    struct Term {
        char bytes[16];
        std::uint8_t size;
    };
    std::array<Term, 256> terms{};
    for (std::size_t b = 0; b < 256; ++b) {
        const Text term =
            " + " + Text(1, static_cast<char>(b)) + ":" + decimalForm(characterValue(static_cast<unsigned char>(b)));
        term.copy(terms[b].bytes, term.size());
        terms[b].size = static_cast<std::uint8_t>(term.size());
    }
    const Text total = "Nuvrek = " + decimalForm(Nuvrek(text)) + " = ";

    const std::string_view heading = "Selected Text = ";
    // The values line makes its own room: counting it here as well would
    // cost more than the pane growing once more past the heading.
    report.reserveMore(heading.size() + sizeWithCrLfBreaks(text) + 2, 2);
    report.appendJoined({heading, text});
    report.appendWritten([&](auto& out) {
        out.put(total);
        // The first term written has no " + " before it.
        std::size_t skip = 3;
        for (std::size_t p = text.size(); p >= 1; --p) {
            const auto byte = static_cast<unsigned char>(text[p - 1]);
            if (isLetterLevelRemovable(byte))
                continue;
            const Term& term = terms[byte];
            out.put(std::string_view(term.bytes + skip, term.size - skip));
            skip = 0;
        }
    });
}

}  // namespace nuvrek
