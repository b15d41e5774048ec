// Keeping a pane's line layouts and widths, and following them through the text's changes.
#include "ui/pane/PaneLayoutCache.h"

#include <algorithm>

#include "ui/pane/LineLayout.h"
#include "ui/pane/LineShaper.h"
#include "ui/pane/PiecewiseLineLayout.h"

namespace nuvrek::ui {

PaneLayoutCache::PaneLayoutCache(const PaneText& text, const QFont& font, KeptLayoutBounds bounds)
    : text_(text), font_(font), bounds_(bounds), widths_(static_cast<std::size_t>(text.lineCount()), -1.0F)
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

void PaneLayoutCache::noteWidth(qsizetype line, const LineLayout& layout)
{
    const auto width = static_cast<float>(layout.width());
    float& noted = widths_[static_cast<std::size_t>(line)];
    if (noted != width) {
        noted = width;
        widthsChanged_ = true;
    }
}

LineLayout& PaneLayoutCache::layoutOf(qsizetype line)
{
    if (const auto known = layouts_.find(line); known != layouts_.end()) {
        known->second.lastUse = ++uses_;
        known->second.view = view_;
        return *known->second.layout;
    }
    const QString& text = text_.line(line);
    makeRoom(text.size());
    auto layout = shaper().layOut(text);
    ++linesLaidOut_;
    noteWidth(line, *layout);
    layoutCharacters_ += text.size();
    Kept kept{std::move(layout), text.size(), ++uses_, view_};
    return *layouts_.emplace(line, std::move(kept)).first->second.layout;
}

void PaneLayoutCache::makeRoom(qsizetype characters)
{
    while (!layouts_.empty()
           && (layouts_.size() >= bounds_.layouts || layoutCharacters_ + characters > bounds_.characters)) {
        auto oldest = layouts_.end();
        for (auto i = layouts_.begin(); i != layouts_.end(); ++i) {
            const bool inView = i->second.view == view_;
            if ((!inView || layouts_.size() >= bounds_.layouts)
                && (oldest == layouts_.end() || i->second.lastUse < oldest->second.lastUse))
                oldest = i;
        }
        // The view's own lines stay, however long.
        if (oldest == layouts_.end())
            return;
        layoutCharacters_ -= oldest->second.characters;
        layouts_.erase(oldest);
    }
}

void PaneLayoutCache::forgetLayouts()
{
    layouts_.clear();
    layoutCharacters_ = 0;
    changing_.reset();
}

void PaneLayoutCache::textChanging(const TextChange& change)
{
    // Room for the lines to come before the text changes, so that noting
    // them cannot fail after it did; doubled, not grown by what each edit
    // adds, so that appending line after line stays linear.
    const std::size_t needed = widths_.size() + static_cast<std::size_t>(change.addedLines() - 1);
    if (needed > widths_.capacity())
        widths_.reserve(std::max(needed, 2 * widths_.capacity()));
    changing_ = change;
    if (!change.withinALine())
        return;
    if (const auto known = layouts_.find(change.from.line); known != layouts_.end())
        if (auto* pieces = dynamic_cast<PiecewiseLineLayout*>(known->second.layout.get()))
            pieces->editing(change.from.column, change.removedTo.column - change.from.column);
}

bool PaneLayoutCache::followEdit(Kept& kept, qsizetype line, const TextChange& change, bool told)
{
    auto* pieces = dynamic_cast<PiecewiseLineLayout*>(kept.layout.get());
    const QString& text = text_.line(line);
    if (!told || !change.withinALine() || !pieces || !shaper().laysOutInPieces(text.size()))
        return false;
    try {
        pieces->edited(text, change.from.column, change.removedTo.column - change.from.column,
                       change.insertedTo.column - change.from.column);
    } catch (...) {
        // Laid out anew when next needed.
        return false;
    }
    kept.characters = text.size();
    noteWidth(line, *pieces);
    return true;
}

void PaneLayoutCache::textChanged(const TextChange& change)
{
    // Told of the same removal before: an insertion that failed half way
    // tells of its removal alone.
    const bool told = changing_ && changing_->from == change.from && changing_->removedTo == change.removedTo;
    changing_.reset();
    const qsizetype first = change.from.line;
    const qsizetype removed = change.removedLines();
    const qsizetype added = change.addedLines();

    // The widths: of the lines past the change, moved with them.
    if (removed == added) {
        std::fill_n(widths_.begin() + first, removed, -1.0F);
    } else {
        const auto from = widths_.begin() + first;
        widths_.erase(from, from + removed);
        widths_.insert(widths_.begin() + first, static_cast<std::size_t>(added), -1.0F);
    }
    widthsChanged_ = true;

    // Moved node by node, so that nothing is allocated.
    std::map<qsizetype, Kept> kept;
    layoutCharacters_ = 0;
    while (!layouts_.empty()) {
        auto node = layouts_.extract(layouts_.begin());
        const qsizetype line = node.key();
        if (line >= first + removed)
            node.key() = line + added - removed;
        else if (line >= first && !(line == first && followEdit(node.mapped(), line, change, told)))
            continue;
        // The lines may be elsewhere in memory.
        if (auto* pieces = dynamic_cast<PiecewiseLineLayout*>(node.mapped().layout.get()))
            pieces->lineMoved(text_.line(node.key()));
        layoutCharacters_ += node.mapped().characters;
        kept.insert(std::move(node));
    }
    layouts_ = std::move(kept);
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
