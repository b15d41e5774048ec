// PaneLineStarts: where each line of a pane's text starts, counted as one text.
#pragma once

#include <QtGlobal>

#include <vector>

#include "ui/pane/PaneText.h"

namespace nuvrek::ui {

// The offset of each line's start in a pane's text read as one text, a line
// break counting as one character (as PaneText::offsetOf counts it), so that
// turning an offset into a place and back costs a binary search, not a walk
// over every line before it. It keeps one number a line.
//
// It follows the text through follow(): an edit inside one line shifts the
// starts after it, lines added at the end are added; any other change makes
// it count the lines again when next asked.
class PaneLineStarts {
public:
    explicit PaneLineStarts(const PaneText& text) : text_(text) {}

    qsizetype offsetOf(TextPosition at) const;
    TextPosition positionAt(qsizetype offset) const;
    // Every character of the text, line breaks included.
    qsizetype characterCount() const;

    // After `change` was made to the text the starts were right for.
    void follow(const TextChange& change);

private:
    void countIfStale() const;

    const PaneText& text_;
    // Mutable: counted when first asked for after a change.
    mutable std::vector<qsizetype> starts_;
    mutable bool stale_ = true;
};

}  // namespace nuvrek::ui
