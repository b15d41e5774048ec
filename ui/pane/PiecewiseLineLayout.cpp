// Cutting a long line into pieces, placing them in order, and drawing those in view.
#include "ui/pane/PiecewiseLineLayout.h"

#include <QList>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "ui/pane/BidiLevels.h"
#include "ui/pane/LineShaper.h"

namespace nuvrek::ui {
namespace {

bool isSpace(QChar c)
{
    return c == u' ';
}

// A piece may not start inside a character or with a mark of the letter
// before it.
bool mayCutBefore(QStringView text, qsizetype i)
{
    return !text[i].isLowSurrogate() && !text[i].isMark();
}

// A new piece starts at a change of level, at the first of a run of spaces
// (so that only a blank piece ends in spaces), at a tab and after it, and
// where the piece has grown too long.
bool startsPiece(QStringView text, const std::uint8_t* levels, qsizetype i, qsizetype pieceStart)
{
    if (levels && levels[i] != levels[i - 1])
        return true;
    if (isSpace(text[i]) != isSpace(text[i - 1]))
        return true;
    if (text[i] == u'\t' || text[i - 1] == u'\t')
        return true;
    return i - pieceStart >= PiecewiseLineLayout::maxPiece && !isSpace(text[i]) && mayCutBefore(text, i);
}

}  // namespace

PiecewiseLineLayout::PiecewiseLineLayout(const QString& text, LineShaper& shaper) : text_(text), shaper_(shaper)
{
    const std::uint8_t* levels = shaper_.bidi().levelsOf(text_);
    // Reserved, not touched: the pages a line does not need are never used.
    starts_.reserve(static_cast<std::size_t>(text_.size()) + 1);
    levels_.reserve(static_cast<std::size_t>(text_.size()));
    for (qsizetype i = 0; i < text_.size(); ++i) {
        if (i == 0 || startsPiece(text_, levels, i, starts_.back())) {
            starts_.push_back(i);
            levels_.push_back(levels ? levels[i] : 0);
        }
    }
    starts_.push_back(text_.size());
    order_ = visualOrder(levels_);
    slotOf_.resize(order_.size());
    x_.reserve(order_.size() + 1);
    int shapingBudget = LineShaper::shapedPiecesPerLine;
    double x = 0;
    for (std::size_t slot = 0; slot < order_.size(); ++slot) {
        const auto piece = static_cast<std::size_t>(order_[slot]);
        slotOf_[piece] = static_cast<std::int32_t>(slot);
        x_.push_back(x);
        const QStringView shown = pieceText(piece);
        if (shown.front() == u'\t')
            x = shaper_.afterTab(x);
        else if (isSpace(shown.front()))
            x += static_cast<double>(shown.size()) * shaper_.advance(u' ');
        else
            x += shaper_.pieceWidth(shown, rightToLeft(piece), shapingBudget);
    }
    x_.push_back(x);
}

QStringView PiecewiseLineLayout::pieceText(std::size_t piece) const
{
    return QStringView(text_).sliced(starts_[piece], starts_[piece + 1] - starts_[piece]);
}

bool PiecewiseLineLayout::blank(std::size_t piece) const
{
    const QChar first = text_[starts_[piece]];
    return isSpace(first) || first == u'\t';
}

qreal PiecewiseLineLayout::offsetX(std::size_t piece, qsizetype offset) const
{
    const auto slot = static_cast<std::size_t>(slotOf_[piece]);
    const qreal width = x_[slot + 1] - x_[slot];
    if (blank(piece)) {
        const qreal share = width * static_cast<qreal>(offset) / static_cast<qreal>(pieceText(piece).size());
        return rightToLeft(piece) ? width - share : share;
    }
    const auto layout = shaper_.shape(pieceText(piece), rightToLeft(piece));
    return layout->lineAt(0).cursorToX(static_cast<int>(offset));
}

std::size_t PiecewiseLineLayout::pieceAt(qsizetype column) const
{
    const auto after = std::upper_bound(starts_.begin(), starts_.end() - 1, column);
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - starts_.begin() - 1, 0));
}

std::size_t PiecewiseLineLayout::slotAt(qreal x) const
{
    const auto after = std::upper_bound(x_.begin(), x_.end() - 1, x);
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - x_.begin() - 1, 0));
}

qreal PiecewiseLineLayout::xOf(qsizetype column) const
{
    if (levels_.empty())
        return 0;
    const std::size_t piece = pieceAt(column);
    const qsizetype offset = std::clamp<qsizetype>(column - starts_[piece], 0, pieceText(piece).size());
    return x_[static_cast<std::size_t>(slotOf_[piece])] + offsetX(piece, offset);
}

qsizetype PiecewiseLineLayout::columnAt(qreal x) const
{
    if (levels_.empty())
        return 0;
    const std::size_t slot = slotAt(x);
    const auto piece = static_cast<std::size_t>(order_[slot]);
    const qreal local = x - x_[slot];
    const qsizetype length = pieceText(piece).size();
    if (blank(piece)) {
        const qreal width = x_[slot + 1] - x_[slot];
        auto offset = width > 0 ? static_cast<qsizetype>(std::lround(local / width * static_cast<qreal>(length))) : 0;
        offset = std::clamp<qsizetype>(offset, 0, length);
        return starts_[piece] + (rightToLeft(piece) ? length - offset : offset);
    }
    const auto layout = shaper_.shape(pieceText(piece), rightToLeft(piece));
    return starts_[piece] + layout->lineAt(0).xToCursor(local);
}

void PiecewiseLineLayout::draw(QPainter& painter, QPointF origin, qreal left, qreal right, qsizetype selectionStart,
                               qsizetype selectionEnd, const QTextCharFormat& selected) const
{
    for (std::size_t slot = slotAt(left); slot < order_.size() && x_[slot] < right; ++slot) {
        const auto piece = static_cast<std::size_t>(order_[slot]);
        const qsizetype start = starts_[piece];
        const qsizetype end = starts_[piece + 1];
        const qsizetype from = std::max(selectionStart, start);
        const qsizetype to = std::min(selectionEnd, end);
        const QPointF at(origin.x() + x_[slot], origin.y());
        if (blank(piece)) {
            if (from < to) {
                const qreal a = offsetX(piece, from - start);
                const qreal b = offsetX(piece, to - start);
                painter.fillRect(QRectF(at.x() + std::min(a, b), at.y(), std::abs(b - a), shaper_.rowHeight()),
                                 selected.background());
            }
            continue;
        }
        QList<QTextLayout::FormatRange> selections;
        if (from < to)
            selections.append({static_cast<int>(from - start), static_cast<int>(to - from), selected});
        shaper_.shape(pieceText(piece), rightToLeft(piece))->draw(&painter, at, selections);
    }
}

}  // namespace nuvrek::ui
