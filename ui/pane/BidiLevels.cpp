// The bidirectional algorithm run by ICU on left-to-right paragraphs.
#include "ui/pane/BidiLevels.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <new>

#include "ui/pane/BidiKinds.h"

namespace nuvrek::ui {

void BidiLevels::Closer::operator()(UBiDi* bidi) const
{
    ubidi_close(bidi);
}

BidiLevels::BidiLevels() : bidi_(ubidi_open())
{
    if (!bidi_)
        throw std::bad_alloc();
}

BidiLevels::~BidiLevels() = default;

// ICU leaves a paragraph without right-to-left letters at level 0 throughout
// when its Arabic numbers have no neutral character to reorder about them,
// as that shows the same; the algorithm puts those numbers, and the marks on
// them, at level 2. So does the pane, so that the levels of any stretch of a
// line are the same however long the paragraph they were found in.
const std::uint8_t* BidiLevels::numbersRaised(QStringView paragraph)
{
    const auto directionAt = [&](qsizetype i) {
        const QChar c = paragraph[i];
        char32_t codePoint = c.unicode();
        if (c.isHighSurrogate() && i + 1 < paragraph.size() && paragraph[i + 1].isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(c, paragraph[i + 1]);
        return u_charDirection(static_cast<UChar32>(codePoint));
    };
    qsizetype i = 0;
    while (i < paragraph.size() && directionAt(i) != U_ARABIC_NUMBER)
        ++i;
    if (i == paragraph.size())
        return nullptr;
    raised_.assign(static_cast<std::size_t>(paragraph.size()), 0);
    std::uint8_t level = 0;
    for (; i < paragraph.size(); ++i) {
        // The second half of a pair is at the level of the first.
        if (!(paragraph[i].isLowSurrogate() && i > 0 && paragraph[i - 1].isHighSurrogate())) {
            const UCharDirection direction = directionAt(i);
            if (direction == U_ARABIC_NUMBER)
                level = 2;
            else if (direction != U_DIR_NON_SPACING_MARK)
                level = 0;
        }
        raised_[static_cast<std::size_t>(i)] = level;
    }
    return raised_.data();
}

const std::uint8_t* BidiLevels::levelsOf(QStringView paragraph)
{
    if (std::none_of(paragraph.begin(), paragraph.end(), [](QChar c) { return mayRunRightToLeft(c.unicode()); }))
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi_.get(), reinterpret_cast<const UChar*>(paragraph.utf16()),
                  static_cast<std::int32_t>(paragraph.size()), UBIDI_LTR, nullptr, &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi_.get(), &status);
    if (status == U_MEMORY_ALLOCATION_ERROR)
        throw std::bad_alloc();
    // Shown left to right rather than not at all.
    if (!U_SUCCESS(status))
        return nullptr;
    return ubidi_getDirection(bidi_.get()) == UBIDI_LTR ? numbersRaised(paragraph) : levels;
}

}  // namespace nuvrek::ui
