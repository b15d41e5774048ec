// Keeping a pane's line layouts and widths, and forgetting them as lines change.
#include "ui/pane/PaneLayoutCache.h"

#include <algorithm>

#include "ui/pane/LineLayout.h"
#include "ui/pane/LineShaper.h"
#include "ui/pane/PaneText.h"

namespace nuvrek::ui {

PaneLayoutCache::PaneLayoutCache(const PaneText& text, const QFont& font)
    : text_(text), font_(font), widths_(static_cast<std::size_t>(text.lineCount()), -1.0F)
{
}

PaneLayoutCache::~PaneLayoutCache() = default;

void PaneLayoutCache::setFont(const QFont& font)
{
    forgetLayouts();
    font_ = font;
    shaper_.reset();
    std::fill(widths_.begin(), widths_.end(), -1.0F);
    widthsChanged_ = true;
}

// Made when first needed: a pane given its font right after it is made
// measures nothing in the font it had before.
LineShaper& PaneLayoutCache::shaper()
{
    if (!shaper_)
        shaper_ = std::make_unique<LineShaper>(font_);
    return *shaper_;
}

qreal PaneLayoutCache::rowHeight()
{
    return shaper().rowHeight();
}

LineLayout& PaneLayoutCache::layoutOf(qsizetype line)
{
    if (const auto known = layouts_.find(line); known != layouts_.end())
        return *known->second;
    if (layouts_.size() >= keptLayouts || layoutCharacters_ > keptLayoutCharacters)
        forgetLayouts();
    layoutCharacters_ += text_.line(line).size();
    auto layout = shaper().layOut(text_.line(line));
    const auto width = static_cast<float>(layout->width());
    float& noted = widths_[static_cast<std::size_t>(line)];
    if (noted != width) {
        noted = width;
        widthsChanged_ = true;
    }
    return *layouts_.emplace(line, std::move(layout)).first->second;
}

void PaneLayoutCache::forgetLayouts()
{
    layouts_.clear();
    layoutCharacters_ = 0;
}

void PaneLayoutCache::textChanging(qsizetype moreLines)
{
    forgetLayouts();
    // Room for the lines to come before the text changes, so that noting
    // them cannot fail after it did; doubled, not grown by what each edit
    // adds, so that appending line after line stays linear.
    const std::size_t needed = widths_.size() + static_cast<std::size_t>(moreLines);
    if (needed > widths_.capacity())
        widths_.reserve(std::max(needed, 2 * widths_.capacity()));
}

void PaneLayoutCache::linesReplaced(qsizetype firstLine, qsizetype removedLines, qsizetype addedLines)
{
    forgetLayouts();
    const auto first = widths_.begin() + firstLine;
    widths_.erase(first, first + removedLines);
    widths_.insert(widths_.begin() + firstLine, static_cast<std::size_t>(addedLines), -1.0F);
    widthsChanged_ = true;
}

qreal PaneLayoutCache::widest()
{
    if (!widthsChanged_)
        return widest_;
    float widest = 0;
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        if (widths_[i] < 0)
            widths_[i] = static_cast<float>(shaper().estimatedWidth(text_.line(static_cast<qsizetype>(i))));
        widest = std::max(widest, widths_[i]);
    }
    widest_ = widest;
    widthsChanged_ = false;
    return widest_;
}

}  // namespace nuvrek::ui
