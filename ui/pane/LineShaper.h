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
    // The most pieces a long line shapes to learn their widths (about 7 us
    // each: a line costs at most half a second, once, as the widths are
    // kept); the rest are measured letter by letter until they are shown.
    // A text of real words has far fewer distinct ones, so that every piece
    // of it is shaped and stands where the line shaped whole puts it.
    static constexpr int defaultShapedPiecesPerLine = 65536;

    explicit LineShaper(const QFont& font, qsizetype longLineFrom = longLine,
                        int shapedPiecesPerLine = defaultShapedPiecesPerLine);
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
    int shapedPiecesPerLine() const { return shapedPiecesPerLine_; }
    // The line's width from the widths of its characters alone, without
    // laying it out: near enough to size a scroll bar.
    qreal estimatedWidth(QStringView line);

    // Shared by the layouts of long lines.
    std::unique_ptr<QTextLayout> shape(QStringView text, bool rightToLeft) const;
    // A piece's width: shaped (and kept) while `shapingBudget` lasts or
    // when known, else estimated from its characters' own widths, which
    // `estimated` then tells.
    qreal pieceWidth(QStringView text, bool rightToLeft, int& shapingBudget, bool& estimated);
    // A piece's width as shaped, kept while there is room.
    qreal shapedWidth(QStringView text, bool rightToLeft);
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
    int shapedPiecesPerLine_;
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
