// The bidirectional levels of a line's characters, from ICU.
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
    // null when every level is 0 (a text without right-to-left characters
    // or Arabic numbers).
    const std::uint8_t* levelsOf(QStringView paragraph);

private:
    struct Closer {
        void operator()(UBiDi* bidi) const;
    };
    const std::uint8_t* numbersRaised(QStringView paragraph);

    std::unique_ptr<UBiDi, Closer> bidi_;
    std::vector<std::uint8_t> raised_;
};

}  // namespace nuvrek::ui
