// The offsets of a pane's line starts, kept in step with its edits.
#include "ui/pane/PaneLineStarts.h"

#include <algorithm>
#include <iterator>

namespace nuvrek::ui {

void PaneLineStarts::countIfStale() const
{
    if (!stale_)
        return;
    starts_.clear();
    starts_.reserve(static_cast<std::size_t>(text_.lineCount()));
    qsizetype start = 0;
    for (qsizetype i = 0; i < text_.lineCount(); ++i) {
        starts_.push_back(start);
        start += text_.line(i).size() + 1;
    }
    stale_ = false;
}

qsizetype PaneLineStarts::offsetOf(TextPosition at) const
{
    countIfStale();
    at = text_.clamp(at);
    return starts_[static_cast<std::size_t>(at.line)] + at.column;
}

TextPosition PaneLineStarts::positionAt(qsizetype offset) const
{
    countIfStale();
    if (offset <= 0)
        return {};
    // The last line starting at or before `offset`.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const auto line = static_cast<qsizetype>(std::distance(starts_.begin(), after)) - 1;
    return text_.clamp({line, offset - starts_[static_cast<std::size_t>(line)]});
}

qsizetype PaneLineStarts::characterCount() const
{
    countIfStale();
    return starts_.back() + text_.line(text_.lineCount() - 1).size();
}

void PaneLineStarts::follow(const TextChange& change)
{
    if (stale_)
        return;
    const auto lineCountBefore = static_cast<qsizetype>(starts_.size());
    if (change.removedTo.line >= lineCountBefore || change.insertedTo.line >= text_.lineCount()) {
        stale_ = true;
        return;
    }
    try {
        // The starts up to the changed line stay; those of the lines the
        // change put in are counted; those after it move by as much as the
        // changed lines grew or shrank.
        std::vector<qsizetype> added;
        added.reserve(static_cast<std::size_t>(change.insertedTo.line - change.from.line));
        qsizetype start = starts_[static_cast<std::size_t>(change.from.line)];
        for (qsizetype line = change.from.line + 1; line <= change.insertedTo.line; ++line) {
            start += text_.line(line - 1).size() + 1;
            added.push_back(start);
        }
        const qsizetype nextStart = start + text_.line(change.insertedTo.line).size() + 1;
        const auto firstReplaced = starts_.begin() + change.from.line + 1;
        const auto pastReplaced = starts_.begin() + change.removedTo.line + 1;
        const qsizetype shift = pastReplaced == starts_.end() ? 0 : nextStart - *pastReplaced;
        const auto firstKept = starts_.erase(firstReplaced, pastReplaced);
        const auto firstMoved = starts_.insert(firstKept, added.begin(), added.end()) + std::ssize(added);
        std::for_each(firstMoved, starts_.end(), [shift](qsizetype& s) { s += shift; });
    } catch (...) {
        // Out of memory: counted again when next asked.
        stale_ = true;
    }
}

}  // namespace nuvrek::ui
