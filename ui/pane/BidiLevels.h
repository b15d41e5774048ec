// The bidirectional levels of a line's characters, from ICU.
#pragma once

#include <QStringView>

#include <cstdint>
#include <memory>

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

}  // namespace nuvrek::ui
