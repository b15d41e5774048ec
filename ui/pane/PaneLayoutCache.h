// The layouts a pane keeps of its lines, and each line's width.
#pragma once

#include <QFont>
#include <QtGlobal>

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace nuvrek::ui {

class LineLayout;
class LineShaper;
class PaneText;

// What a pane knows of the look of its lines in its font: the shaper, the
// layouts of the lines lately shown (the lines in view and a bounded number
// more), each line's width (estimated first, exact once laid out) and the
// widest line. Lookups lay out what is missing, so they are not const; the
// text is read, never changed, and must outlive the cache.
class PaneLayoutCache {
public:
    // Lines kept laid out, and the characters they may hold together, before
    // the cache starts anew: a few lines of megabytes would otherwise keep
    // their pieces long after they left the view.
    static constexpr std::size_t keptLayouts = 512;
    static constexpr qsizetype keptLayoutCharacters = 16'000'000;

    PaneLayoutCache(const PaneText& text, const QFont& font);
    ~PaneLayoutCache();
    PaneLayoutCache(const PaneLayoutCache&) = delete;
    PaneLayoutCache& operator=(const PaneLayoutCache&) = delete;

    // Lays the lines out anew in `font`; every width is unknown again.
    void setFont(const QFont& font);

    LineShaper& shaper();
    qreal rowHeight();
    LineLayout& layoutOf(qsizetype line);

    // Before the text changes: no layout may point into its lines any more,
    // and the widths have room for `moreLines` lines, so that a change that
    // fits in memory cannot leave them out of step with the lines.
    void textChanging(qsizetype moreLines);
    // After it: lines firstLine .. firstLine + removedLines - 1 became
    // `addedLines` lines of unknown width.
    void linesReplaced(qsizetype firstLine, qsizetype removedLines, qsizetype addedLines);

    // The widest line, its width estimated when not laid out yet.
    qreal widest();
    // Whether a width changed since widest() last answered.
    bool widthsChanged() const { return widthsChanged_; }

private:
    void forgetLayouts();

    const PaneText& text_;
    QFont font_;
    std::unique_ptr<LineShaper> shaper_;
    std::map<qsizetype, std::unique_ptr<LineLayout>> layouts_;
    qsizetype layoutCharacters_ = 0;
    // Negative when not known yet.
    std::vector<float> widths_;
    bool widthsChanged_ = true;
    qreal widest_ = 0;
};

}  // namespace nuvrek::ui
