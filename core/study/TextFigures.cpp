// The letter figures of a text, from one reading of its bytes, under the default convention or another.
#include "core/study/TextFigures.h"

#include <array>

#include "core/letters/Cleaning.h"
#include "core/letters/LetterTable.h"
#include "core/letters/LetterValue.h"

namespace nuvrek {
namespace {

struct ByteKinds {
    std::array<std::uint8_t, 256> kept{};
    std::array<std::uint8_t, 256> counted{};
    std::array<std::uint8_t, 256> mark{};
};

const ByteKinds& byteKinds()
{
    static const ByteKinds kinds = [] {
        ByteKinds built;
        for (int b = 0; b < 256; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            built.kept[byte] = isLetterLevelRemovable(byte) ? 0 : 1;
            built.counted[byte] = countedLetterIndex(byte) >= 0 ? 1 : 0;
        }
        for (int entry = countedLetterCount; entry < letterTableSize; ++entry)
            built.mark[letterTableByte(entry)] = 1;
        return built;
    }();
    return kinds;
}

// Reads a text under a convention that doubles at a shadda: `byteRead(b)`
// for every byte, `letter(as)` for each counted letter, and again
// `doubled(as)` for the one a shadda doubles. A shadda doubles the counted
// letter just before it, marks between them allowed, and only once: a
// second shadda on the same letter adds nothing.
template <typename ByteRead, typename Letter, typename Doubled>
void readWithShadda(std::string_view text, const Convention& convention, ByteRead&& byteRead, Letter&& letter,
                    Doubled&& doubled)
{
    const ByteKinds& kinds = byteKinds();
    int last = -1;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        byteRead(byte);
        const int as = convention.countedAs(byte);
        if (as >= 0) {
            letter(as);
            last = as;
        } else if (byte == shaddaByte) {
            if (last >= 0)
                doubled(last);
            last = -1;
        } else if (!kinds.mark[byte]) {
            last = -1;
        }
    }
}

}  // namespace

TextFigures textFigures(std::string_view text)
{
    const ByteKinds& kinds = byteKinds();
    TextFigures figures;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        figures.letters += kinds.kept[byte];
        figures.counted += kinds.counted[byte];
    }
    figures.value = Nuvrek(text);
    return figures;
}

TextFigures textFigures(std::string_view text, const Convention& convention)
{
    if (convention.isDefault())
        return textFigures(text);
    const ByteKinds& kinds = byteKinds();
    TextFigures figures;
    // Kept unsigned so that passing 2^31 wraps with defined behaviour, as
    // Nuvrek's sum does.
    std::uint32_t value = 0;
    if (!convention.doublesShadda()) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            figures.letters += kinds.kept[byte];
            figures.counted += convention.countedAs(byte) >= 0 ? 1 : 0;
            value += static_cast<std::uint32_t>(convention.byteValue(byte));
        }
    } else {
        const auto count = [&](int as) {
            ++figures.counted;
            value += static_cast<std::uint32_t>(convention.letterValue(as));
        };
        readWithShadda(
            text, convention, [&](unsigned char byte) { figures.letters += kinds.kept[byte]; }, count, count);
    }
    figures.value = static_cast<std::int32_t>(value);
    return figures;
}

void tallyLetters(std::string_view text, const Convention& convention, LetterCounts& counts, LetterCounts& doubled)
{
    const auto count = [&](int as) { ++counts[static_cast<std::size_t>(as)]; };
    if (!convention.doublesShadda()) {
        for (const char c : text)
            if (const int as = convention.countedAs(static_cast<unsigned char>(c)); as >= 0)
                count(as);
        return;
    }
    readWithShadda(
        text, convention, [](unsigned char) {}, count,
        [&](int as) {
            count(as);
            ++doubled[static_cast<std::size_t>(as)];
        });
}

}  // namespace nuvrek
