// What a character does to the bidirectional levels around it, by the classes ICU gives the algorithm.
#pragma once

#include <QStringView>

#include <unicode/uchar.h>

#include <cstdint>

namespace nuvrek::ui {

// What a character does to the levels of its neighbours in a left-to-right
// paragraph. A strong letter fixes its own level and bounds how far its
// neighbours look for theirs: without far-reaching characters in the
// paragraph, nothing on one side of a strong letter changes the levels on
// the other. A mark takes the class of the character before it.
enum class BidiKind : std::uint8_t {
    other,         // weak or neutral: resolved by the strong letters around it
    mark,          // a non-spacing mark
    leftToRight,   // L
    rightToLeft,   // R
    arabicLetter,  // AL
    farReaching,   // embeddings, overrides, isolates, paragraph separators and paired brackets
};

constexpr bool isStrong(BidiKind kind)
{
    return kind == BidiKind::leftToRight || kind == BidiKind::rightToLeft || kind == BidiKind::arabicLetter;
}

// Embeddings, overrides, isolates, their ends and paragraph separators: the
// classes whose reach no stretch of a line bounds.
bool isDirectionControl(UCharDirection direction);

// The kind of the character at `i`; both halves of a surrogate pair are of
// the pair's character.
BidiKind bidiKindAt(QStringView text, qsizetype i);

// A character of `kind`, strong, to stand for a neighbour outside a stretch
// laid out alone.
char16_t standInFor(BidiKind kind);

// Whether the character may make a paragraph run right to left anywhere:
// the right-to-left blocks, their marks and the direction controls.
bool mayRunRightToLeft(char16_t c);

}  // namespace nuvrek::ui
