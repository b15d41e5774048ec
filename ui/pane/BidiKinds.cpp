// The kinds of characters for the bidirectional algorithm, a table of the basic plane built once.
#include "ui/pane/BidiKinds.h"

#include <unicode/uchar.h>

#include <array>

namespace nuvrek::ui {
namespace {

BidiKind kindOfCodePoint(UChar32 c)
{
    if (isDirectionControl(u_charDirection(c)))
        return BidiKind::farReaching;
    switch (u_charDirection(c)) {
        case U_LEFT_TO_RIGHT:
            return BidiKind::leftToRight;
        case U_RIGHT_TO_LEFT:
            return BidiKind::rightToLeft;
        case U_RIGHT_TO_LEFT_ARABIC:
            return BidiKind::arabicLetter;
        case U_DIR_NON_SPACING_MARK:
            return BidiKind::mark;
        case U_OTHER_NEUTRAL:
            // A bracket pairs with its partner wherever that is in the line.
            return u_getIntPropertyValue(c, UCHAR_BIDI_PAIRED_BRACKET_TYPE) != U_BPT_NONE ? BidiKind::farReaching
                                                                                          : BidiKind::other;
        default:
            return BidiKind::other;
    }
}

const std::array<BidiKind, 0x10000>& basicPlane()
{
    static const auto table = [] {
        std::array<BidiKind, 0x10000> kinds{};
        for (UChar32 c = 0; c < 0x10000; ++c)
            kinds[static_cast<std::size_t>(c)] = kindOfCodePoint(c);
        return kinds;
    }();
    return table;
}

}  // namespace

bool isDirectionControl(UCharDirection direction)
{
    switch (direction) {
        case U_LEFT_TO_RIGHT_EMBEDDING:
        case U_LEFT_TO_RIGHT_OVERRIDE:
        case U_RIGHT_TO_LEFT_EMBEDDING:
        case U_RIGHT_TO_LEFT_OVERRIDE:
        case U_POP_DIRECTIONAL_FORMAT:
        case U_LEFT_TO_RIGHT_ISOLATE:
        case U_RIGHT_TO_LEFT_ISOLATE:
        case U_FIRST_STRONG_ISOLATE:
        case U_POP_DIRECTIONAL_ISOLATE:
        case U_BLOCK_SEPARATOR:
            return true;
        default:
            return false;
    }
}

BidiKind bidiKindAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return kindOfCodePoint(static_cast<UChar32>(QChar::surrogateToUcs4(c, text[i + 1])));
    if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
        return kindOfCodePoint(static_cast<UChar32>(QChar::surrogateToUcs4(text[i - 1], c)));
    return basicPlane()[c.unicode()];
}

char16_t standInFor(BidiKind kind)
{
    switch (kind) {
        case BidiKind::rightToLeft:
            return u'\u05D0';  // alef of the Hebrew block
        case BidiKind::arabicLetter:
            return u'\u0628';  // beh
        default:
            return u'a';
    }
}

// Hebrew, Arabic, Syriac and the rest of the right-to-left blocks, their
// presentation forms, and the right-to-left marks and embeddings.
bool mayRunRightToLeft(char16_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)
           || (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)
           || (c >= 0xD800 && c <= 0xDFFF);
}

}  // namespace nuvrek::ui
