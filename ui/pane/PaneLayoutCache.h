// The layouts a pane keeps of its lines, and each line's width.
#pragma once

#include <QFont>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/pane/PaneText.h"

namespace nuvrek::ui {

class LineLayout;
class LineShaper;

// Lines kept laid out, and the characters they may hold together: past
// either, the layouts least lately used go, but not those of the view being
// drawn unless there are more of them than `layouts`.
struct KeptLayoutBounds {
    std::size_t layouts = 512;
    qsizetype characters = 16'000'000;
};

// What a pane knows of the look of its lines in its font: the shaper, the
// layouts of the lines lately shown (the lines in view and a bounded number
// more), each line's width (estimated first, exact once laid out) and the
// widest line. Lookups lay out what is missing, so they are not const; the
// text is read, never changed, and must outlive the cache.
//
// A change of the text keeps the layouts of the lines it does not touch, and
// a long line's layout follows an edit inside the line, so that typing in a
// line of megabytes lays out only what the keystroke changed.
class PaneLayoutCache {
public:
    PaneLayoutCache(const PaneText& text, const QFont& font, KeptLayoutBounds bounds = {});
    ~PaneLayoutCache();
    PaneLayoutCache(const PaneLayoutCache&) = delete;
    PaneLayoutCache& operator=(const PaneLayoutCache&) = delete;

    // Lays the lines out anew in `font`; every width is unknown again.
    void setFont(const QFont& font);

    LineShaper& shaper();
    qreal rowHeight();
    LineLayout& layoutOf(qsizetype line);
    // A new drawing of the view starts: the layouts it looks up are the view's.
    void newView() { ++view_; }
    // How many times a line was laid out: what the pane's look costs it
    // grows with this.
    std::uint64_t linesLaidOut() const { return linesLaidOut_; }

    // Before the text changes: the widths have room for the lines to come,
    // so that a change that fits in memory cannot leave them out of step
    // with the lines, and a long line's layout learns what the edit replaces.
    void textChanging(const TextChange& change);
    // After it: the layouts of the lines past the change follow their lines,
    // those of the changed lines go, but a long line's edited inside follows
    // the edit.
    void textChanged(const TextChange& change);

    // The widest line, its width estimated when not laid out yet.
    qreal widest();
    // Whether a width changed since widest() last answered.
    bool widthsChanged() const { return widthsChanged_; }

private:
    struct Kept {
        std::unique_ptr<LineLayout> layout;
        qsizetype characters = 0;
        std::uint64_t lastUse = 0;
        std::uint64_t view = 0;
    };

    void forgetLayouts();
    // Forgets layouts until one of `characters` more fits.
    void makeRoom(qsizetype characters);
    // Whether the layout kept for `line` followed `change`.
    bool followEdit(Kept& kept, qsizetype line, const TextChange& change, bool told);
    void noteWidth(qsizetype line, const LineLayout& layout);

    const PaneText& text_;
    QFont font_;
    KeptLayoutBounds bounds_;
    std::unique_ptr<LineShaper> shaper_;
    std::map<qsizetype, Kept> layouts_;
    qsizetype layoutCharacters_ = 0;
    std::uint64_t uses_ = 0;
    std::uint64_t linesLaidOut_ = 0;
    std::uint64_t view_ = 0;
    // The change the layouts were told of before it was made.
    std::optional<TextChange> changing_;
    // Negative when not known yet.
    std::vector<float> widths_;
    bool widthsChanged_ = true;
    qreal widest_ = 0;
};

}  // namespace nuvrek::ui
