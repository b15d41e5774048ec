// The bidirectional levels of a line's characters, from ICU, and the visual order of its pieces.
#pragma once

#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

struct UBiDi;

namespace nuvrek::ui {

// The embedding levels of the characters of left-to-right paragraphs, by the
// Unicode bidirectional algorithm: even levels run left to right, odd ones
// right to left. One object lays out paragraph after paragraph in the same
// memory.
class BidiLevels {
public:
    BidiLevels();
    ~BidiLevels();

    // The level of each character of `paragraph`, valid until the next call;
    // null when every level is 0 (a text without right-to-left characters).
    const std::uint8_t* levelsOf(QStringView paragraph);

private:
    struct Closer {
        void operator()(UBiDi* bidi) const;
    };
    std::unique_ptr<UBiDi, Closer> bidi_;
};

// The visual order of items of a line, each of one level, in logical order:
// the highest levels are reversed first, down to the lowest odd one, as the
// algorithm reorders characters. Returns item indices from left to right.
std::vector<std::int32_t> visualOrder(const std::vector<std::uint8_t>& itemLevels);

}  // namespace nuvrek::ui
