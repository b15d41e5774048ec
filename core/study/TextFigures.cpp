// The letter figures of a text, from one reading of its bytes.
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
        return built;
    }();
    return kinds;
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

}  // namespace nuvrek
