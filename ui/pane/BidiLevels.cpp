// The bidirectional algorithm run by ICU on left-to-right paragraphs, and pieces reordered by level.
#include "ui/pane/BidiLevels.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <memory>
#include <new>
#include <numeric>

namespace nuvrek::ui {
namespace {

// Hebrew, Arabic, Syriac and the rest of the right-to-left blocks, their
// presentation forms, and the right-to-left marks and embeddings.
bool mayRunRightToLeft(char16_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)
           || (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)
           || (c >= 0xD800 && c <= 0xDFFF);
}

}  // namespace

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

std::vector<std::int32_t> visualOrder(const std::vector<std::uint8_t>& itemLevels)
{
    std::vector<std::int32_t> order(itemLevels.size());
    std::iota(order.begin(), order.end(), 0);
    if (itemLevels.empty())
        return order;
    const auto [lowest, highest] = std::minmax_element(itemLevels.begin(), itemLevels.end());
    const int lowestOdd = *lowest | 1;
    for (int level = *highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < order.size();) {
            if (itemLevels[static_cast<std::size_t>(order[i])] < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < order.size() && itemLevels[static_cast<std::size_t>(order[end])] >= level)
                ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return order;
}

}  // namespace nuvrek::ui
