// The bidirectional algorithm run by ICU on left-to-right paragraphs.
#include "ui/pane/BidiLevels.h"

#include <unicode/ubidi.h>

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
    return U_SUCCESS(status) ? levels : nullptr;
}

}  // namespace nuvrek::ui
