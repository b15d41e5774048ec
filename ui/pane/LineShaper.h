// LineShaper: a pane's lines laid out in its font, a long line in pieces shaped only in view.
#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

#include <memory>
#include <string>
#include <vector>

#include "core/text/GrowthSafeTable.h"
#include "ui/pane/BidiLevels.h"
#include "ui/pane/LineLayout.h"

class QTextLayout;

namespace nuvrek::ui {

// Lays the lines of a pane out in its font. A line up to `longLine`
// characters is shaped whole by the toolkit; a longer one is cut into
// pieces of one bidirectional level, ordered as the whole line would be, of
// which only those in view are shaped (a report line of megabytes is shown
// at once, and scrolled at once).
class LineShaper {
public:
    static constexpr qsizetype longLine = 4096;
    // The most pieces a long line shapes to learn their widths; the rest
    // are measured letter by letter, so that no line costs more than this.
    static constexpr int shapedPiecesPerLine = 4096;

    explicit LineShaper(const QFont& font, qsizetype longLineFrom = longLine);
    ~LineShaper();

    const QFont& font() const { return font_; }
    qreal rowHeight() const { return rowHeight_; }
    // From a row's top to the baseline of its text.
    qreal ascent() const { return ascent_; }

    // A long line's layout reads the line where it is and follows its edits:
    // `line` must stay where it is until the layout is told it moved.
    std::unique_ptr<LineLayout> layOut(const QString& line);
    // Whether a line of `length` characters is laid out in pieces.
    bool laysOutInPieces(qsizetype length) const { return length >= longLineFrom_; }
    // The line's width from the widths of its characters alone, without
    // laying it out: near enough to size a scroll bar.
    qreal estimatedWidth(QStringView line);

    // Shared by the layouts of long lines.
    std::unique_ptr<QTextLayout> shape(QStringView text, bool rightToLeft) const;
    qreal pieceWidth(QStringView text, bool rightToLeft, int& shapingBudget);
    qreal advance(char16_t c);
    // Where a tab starting at `x` ends: the next tab stop past it.
    qreal afterTab(qreal x) const;
    qreal tabStop() const { return tabStop_; }
    BidiLevels& bidi() { return bidi_; }

private:
    // The seeded hash of texts of the input, over the units' bytes.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(std::u16string_view a, std::u16string_view b) const { return a == b; }
    };

    QFont font_;
    qsizetype longLineFrom_;
    qreal rowHeight_ = 0;
    qreal ascent_ = 0;
    qreal tabStop_ = 80;
    std::vector<float> advances_;
    BidiLevels bidi_;
    // Piece widths by text, for each direction.
    HashMap<std::u16string, qreal, KeyHash, KeyEqual> leftToRightWidths_;
    HashMap<std::u16string, qreal, KeyHash, KeyEqual> rightToLeftWidths_;
};

}  // namespace nuvrek::ui
