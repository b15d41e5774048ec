// Laying out a pane's lines: a short line shaped whole, a long one in pieces whose widths are kept.
#include "ui/pane/LineShaper.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "core/text/TextHash.h"
#include "ui/pane/LinePieces.h"
#include "ui/pane/PiecewiseLineLayout.h"
#include "ui/pane/WholeLineLayout.h"

namespace nuvrek::ui {
namespace {

// Enough pieces for the distinct words of any real text; past it a crafted
// line cannot grow the table further, its new pieces are measured letter by
// letter.
constexpr std::size_t maxKnownPieces = 200000;

QTextOption leftToRightUnwrapped(Qt::LayoutDirection direction)
{
    // Every layout is unwrapped and aligned to the absolute left, so a right-to-left line still
    // starts at x 0.
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

}  // namespace

std::size_t LineShaper::KeyHash::operator()(std::u16string_view key) const
{
    // Hashes the key's UTF-16 units as raw bytes, two bytes per unit.
    return TextHash{}(std::string_view(reinterpret_cast<const char*>(key.data()), key.size() * sizeof(char16_t)));
}

LineShaper::LineShaper(const QFont& font, qsizetype longLineFrom, int shapedPiecesPerLine)
    : font_(font), longLineFrom_(longLineFrom), shapedPiecesPerLine_(shapedPiecesPerLine), advances_(0x10000, -1.0F)
{
    const QFontMetricsF metrics(font_);
    // Arabic may come from a fallback font taller than the pane's own.
    QTextLayout probe(QStringLiteral("Ag\u0628\u0633\u0645\u0651"), font_);
    probe.setTextOption(leftToRightUnwrapped(Qt::LeftToRight));
    probe.beginLayout();
    QTextLine line = probe.createLine();
    probe.endLayout();
    // Ascent and descent are each the larger of the font's and the probe line's, so a row fits
    // fallback glyphs; the row height is then rounded up.
    ascent_ = std::max(metrics.ascent(), line.isValid() ? line.ascent() : 0.0);
    const qreal descent = std::max(metrics.descent(), line.isValid() ? line.descent() : 0.0);
    rowHeight_ = std::ceil(ascent_ + descent);
    // Where the toolkit puts the first tab stop, in this font's units.
    tabStop_ = shape(u"\t", false)->lineAt(0).horizontalAdvance();
    if (tabStop_ <= 0)
        tabStop_ = leftToRightUnwrapped(Qt::LeftToRight).tabStopDistance();
}

LineShaper::~LineShaper() = default;

std::unique_ptr<LineLayout> LineShaper::layOut(const QString& line)
{
    // laysOutInPieces() chooses the kind of layout from the line's length alone.
    if (!laysOutInPieces(line.size()))
        return std::make_unique<WholeLineLayout>(line, *this);
    return std::make_unique<PiecewiseLineLayout>(line, *this);
}

std::unique_ptr<QTextLayout> LineShaper::shape(QStringView text, bool rightToLeft) const
{
    auto layout = std::make_unique<QTextLayout>(text.toString(), font_);
    layout->setTextOption(leftToRightUnwrapped(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight));
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        // The very wide line width keeps all text on one line. The line is moved so that its
        // baseline sits at ascent_ whatever fonts it draws with.
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, ascent_ - line.ascent()));
    }
    layout->endLayout();
    return layout;
}

qreal LineShaper::advance(char16_t c)
{
    float& known = advances_[c];
    // Each code unit is measured once with the font's metrics; after that its width is read from
    // the table.
    if (known < 0)
        known = static_cast<float>(QFontMetricsF(font_).horizontalAdvance(QChar(c)));
    return known;
}

qreal LineShaper::afterTab(qreal x) const
{
    return nextTabStop(x, tabStop_);
}

qreal LineShaper::estimatedWidth(QStringView line)
{
    qreal width = 0;
    // Adds each unit's own advance, with tabs reaching the next stop, so shaping between letters
    // is not seen. With stops every 32 and letters of width 7, "ab\tc" gives 14, then 32, then 39.
    for (QChar c : line) {
        if (c == u'\t')
            width = afterTab(width);
        else
            width += advance(c.unicode());
    }
    return width;
}

qreal LineShaper::pieceWidth(QStringView text, bool rightToLeft, int& shapingBudget, bool& estimated)
{
    auto& widths = rightToLeft ? rightToLeftWidths_ : leftToRightWidths_;
    const std::u16string_view key(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size()));
    estimated = false;
    // A width that is already known is exact, so `estimated` stays false.
    if (const auto known = widths.find(key); known != widths.end())
        return known->second;
    // When the caller's shaping budget is spent or both tables together are full, the piece is
    // estimated and flagged as estimated.
    if (shapingBudget <= 0 || leftToRightWidths_.size() + rightToLeftWidths_.size() >= maxKnownPieces) {
        estimated = true;
        return estimatedWidth(text);
    }
    --shapingBudget;
    return shapedWidth(text, rightToLeft);
}

qreal LineShaper::shapedWidth(QStringView text, bool rightToLeft)
{
    auto& widths = rightToLeft ? rightToLeftWidths_ : leftToRightWidths_;
    const std::u16string_view key(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size()));
    if (const auto known = widths.find(key); known != widths.end())
        return known->second;
    const std::unique_ptr<QTextLayout> layout = shape(text, rightToLeft);
    // A layout with no line gives a width of 0.
    const qreal width = layout->lineCount() > 0 ? layout->lineAt(0).horizontalAdvance() : 0.0;
    if (leftToRightWidths_.size() + rightToLeftWidths_.size() < maxKnownPieces)
        widths.emplace(std::u16string(key), width);
    return width;
}

}  // namespace nuvrek::ui
