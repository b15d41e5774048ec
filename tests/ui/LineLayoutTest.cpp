// Tests of a long line laid out in pieces, and of the order of bidirectional levels.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "QtTestSupport.h"
#include "ui/pane/BidiLevels.h"
#include "ui/pane/LinePieces.h"
#include "ui/pane/LineShaper.h"
#include "ui/pane/PieceOrder.h"
#include "ui/pane/PiecewiseLineLayout.h"

namespace {

using nuvrek::ui::LineLayout;
using nuvrek::ui::LineShaper;

const QFont arial16(QStringLiteral("Arial"), 16);

QImage drawn(const LineLayout& layout, const LineShaper& shaper, int width, qsizetype from, qsizetype to)
{
    QImage image(width, static_cast<int>(shaper.rowHeight()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    QTextCharFormat selected;
    selected.setBackground(QColor(0, 0, 200));
    selected.setForeground(Qt::white);
    layout.draw(painter, QPointF(0, 0), 0, width, from, to, selected);
    return image;
}

// Pixels whose grey differs by more than a quarter of the range.
int differingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64 ? 1 : 0;
    return differing;
}

struct LineCase {
    const char* name;
    QString text;
    // How many pieces the line's shaper shapes when it lays the line out;
    // the rest have their widths estimated until they are shown.
    int shapedPieces = LineShaper::defaultShapedPiecesPerLine;
};

// Words of two to nine letters, a third of them with a mark, between single
// spaces: each word differs from the others, as in a real text.
QString distinctWords(int count)
{
    const QString letters = QString::fromUtf8("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    const QString marks = QString::fromUtf8("\u064E\u064F\u0650\u0651\u0652\u064B\u064C\u064D");
    std::uint32_t state = 7;
    const auto below = [&](qsizetype n) {
        state = state * 1664525U + 1013904223U;
        return static_cast<qsizetype>((state >> 8) % static_cast<std::uint32_t>(n));
    };
    QString text;
    for (int w = 0; w < count; ++w) {
        if (w > 0)
            text += u' ';
        const qsizetype length = 2 + below(8);
        for (qsizetype k = 0; k < length; ++k) {
            text += letters[below(letters.size())];
            if (below(3) == 0)
                text += marks[below(marks.size())];
        }
    }
    return text;
}

class LongLineLayout : public ::testing::TestWithParam<LineCase> {};

// Cut into pieces, a line shows exactly as when it is shaped whole: the same
// glyphs in the same places, the same caret positions, the same selection.
TEST_P(LongLineLayout, ShowsAsTheLineShapedWhole)
{
    const QString& text = GetParam().text;
    LineShaper wholeShaper(arial16);
    LineShaper pieceShaper(arial16, 1, GetParam().shapedPieces);
    const std::unique_ptr<LineLayout> whole = wholeShaper.layOut(text);
    const std::unique_ptr<LineLayout> pieces = pieceShaper.layOut(text);
    ASSERT_NE(dynamic_cast<nuvrek::ui::PiecewiseLineLayout*>(pieces.get()), nullptr);
    ASSERT_EQ(dynamic_cast<nuvrek::ui::PiecewiseLineLayout*>(whole.get()), nullptr);
    const int width = static_cast<int>(std::ceil(whole->width())) + 10;
    // Shown once, every piece in view stands at its shaped width.
    drawn(*pieces, pieceShaper, width, 0, 0);
    EXPECT_NEAR(pieces->width(), whole->width(), 1.0);

    // The caret stands in the same place wherever it can stand (not inside
    // a letter with its marks), and is found again from its x where both
    // sides of it have one level (between two runs either run's edge is
    // that x).
    nuvrek::ui::BidiLevels bidi;
    const std::uint8_t* levels = bidi.levelsOf(text);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype column = 0; column <= text.size(); ++column) {
        const auto levelAt = [&](qsizetype i) { return levels && i >= 0 && i < text.size() ? levels[i] : 0; };
        const bool inOneRun = levelAt(column - 1) == levelAt(column);
        finder.setPosition(column);
        if (!finder.isAtBoundary())
            continue;
        EXPECT_NEAR(pieces->xOf(column), whole->xOf(column), 1.0) << "column " << column;
        if (inOneRun) {
            EXPECT_EQ(pieces->columnAt(whole->xOf(column)), column) << "column " << column;
        }
    }

    // Selected from word to word: inside a joined word the toolkit shades
    // by x, over letters either side of the edge.
    const qsizetype firstSpace = text.indexOf(QLatin1Char(' '));
    const qsizetype lastSpace = text.lastIndexOf(QLatin1Char(' '));
    for (const auto& [from, to] : {std::pair<qsizetype, qsizetype>{0, 0}, {firstSpace, lastSpace}}) {
        SCOPED_TRACE(testing::Message() << "selected " << from << " to " << to);
        const QImage a = drawn(*whole, wholeShaper, width, from, to);
        const QImage b = drawn(*pieces, pieceShaper, width, from, to);
        // A selection's edge may round to the next pixel column.
        EXPECT_LE(differingPixels(a, b), 2 * a.height() + a.width() * a.height() / 200);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LongLineLayout,
    ::testing::Values(LineCase{"value_report", QString::fromUtf8("Nuvrek = 168 = ه:5 + ل:30 + ل:30 + ا:1 + م:40 + "
                                                                 "س:60 + ب:2")},
                      LineCase{"verse", QString::fromUtf8("1:1 بسم الله الرحمن الرحيم")},
                      LineCase{"latin_inside_arabic", QString::fromUtf8("بسم hello world الله")},
                      LineCase{"numbers_inside_arabic", QString::fromUtf8("الله 19 بسم 114 ون")},
                      LineCase{"marks", QString::fromUtf8("بِسْمِ اللَّهِ الرَّحْمَٰنِ")},
                      LineCase{"tabs", QString::fromUtf8("a\tبسم\tb c\t\tend")},
                      LineCase{"runs_of_spaces", QStringLiteral("  a   b  c   ")},
                      LineCase{"latin", QStringLiteral("The quick brown fox jumps over the lazy dog")},
                      // Where a run of the line's other direction begins,
                      // after a space or inside a run of numbers.
                      LineCase{"runs_of_both_directions", QString::fromUtf8("1:1 بسم الله 123 abc الرحمن 1:2 الرحيم")},
                      // More distinct words than the shaper shapes at once:
                      // the others are estimated, and take their shaped
                      // widths when shown rather than leave gaps.
                      LineCase{"words_past_those_shaped_at_once", distinctWords(60), 8}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// On a line of thousands of characters in runs of both directions, the
// caret stands before every column where the line shaped whole puts it,
// edges of runs included (a click after "abc " once put it at the far end
// of the Arabic run that follows).
TEST(LongLineLayout, CaretStandsAtEveryColumnWhereTheLineShapedWholePutsIt)
{
    const QString text = QString::fromUtf8("1:1 بسم الله 123 abc الرحمن ").repeated(200);
    ASSERT_EQ(text.size(), 5600);
    LineShaper wholeShaper(arial16, text.size() + 1);
    LineShaper pieceShaper(arial16);
    const std::unique_ptr<LineLayout> whole = wholeShaper.layOut(text);
    const std::unique_ptr<LineLayout> pieces = pieceShaper.layOut(text);
    ASSERT_NE(dynamic_cast<nuvrek::ui::PiecewiseLineLayout*>(pieces.get()), nullptr);
    ASSERT_EQ(dynamic_cast<nuvrek::ui::PiecewiseLineLayout*>(whole.get()), nullptr);
    int misplaced = 0;
    for (qsizetype column = 0; column <= text.size(); ++column) {
        const bool near = std::abs(pieces->xOf(column) - whole->xOf(column)) <= 0.5;
        if (!near && ++misplaced <= 5)
            ADD_FAILURE() << "column " << column << ": " << pieces->xOf(column) << " in pieces, " << whole->xOf(column)
                          << " shaped whole";
    }
    EXPECT_EQ(misplaced, 0);
    // Just after the first "abc ", where a click puts it.
    EXPECT_NEAR(pieces->xOf(21), whole->xOf(20) + pieceShaper.advance(u' '), 0.5);
}

// A word longer than a piece is cut; its caret positions still run in order
// and are found again from their x.
TEST(LongLineLayout, AWordLongerThanAPieceIsCutAndStaysInOrder)
{
    const QString word(3 * nuvrek::ui::PiecewiseLineLayout::maxPiece + 5, QLatin1Char('m'));
    LineShaper shaper(arial16, 1);
    const std::unique_ptr<LineLayout> layout = shaper.layOut(word);
    EXPECT_NEAR(layout->width(), LineShaper(arial16).layOut(word)->width(), 1.0);
    for (qsizetype column = 1; column <= word.size(); ++column) {
        EXPECT_GT(layout->xOf(column), layout->xOf(column - 1)) << column;
        EXPECT_EQ(layout->columnAt(layout->xOf(column)), column);
    }
}

// Pieces of one character each, one wide, shown in the order of their levels.
TEST(PieceOrder, ReversesTheHighestLevelsFirst)
{
    const auto shownOrder = [](const std::vector<std::uint8_t>& levels) {
        nuvrek::ui::LinePieces pieces(80);
        std::vector<nuvrek::ui::CutPiece> cut;
        for (std::size_t i = 0; i < levels.size(); ++i)
            cut.push_back({static_cast<qsizetype>(i), 1.0, levels[i], 0});
        pieces.assign(cut, static_cast<qsizetype>(levels.size()));
        const nuvrek::ui::PieceOrder order(pieces);
        std::vector<qsizetype> shown;
        for (qsizetype piece = order.pieceAt(0); piece >= 0; piece = order.rightOf(piece)) {
            EXPECT_EQ(order.leftOf(piece), static_cast<double>(shown.size()));
            EXPECT_EQ(order.pieceAt(static_cast<double>(shown.size()) + 0.5), piece);
            shown.push_back(piece);
        }
        return shown;
    };
    // Latin (2) inside Arabic (1) inside a left-to-right line (0).
    EXPECT_EQ(shownOrder({0, 1, 2, 2, 1, 0}), (std::vector<qsizetype>{0, 4, 2, 3, 1, 5}));
    EXPECT_EQ(shownOrder({0, 0, 0}), (std::vector<qsizetype>{0, 1, 2}));
}

}  // namespace
