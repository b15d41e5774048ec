// A long line's pieces: laid out, followed through edits, placed in order, and drawn where in view.
#include "ui/pane/PiecewiseLineLayout.h"

#include <QList>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "ui/pane/BidiLevels.h"
#include "ui/pane/LineShaper.h"
#include "ui/pane/WholeLineCutting.h"

namespace nuvrek::ui {
namespace {

// Brackets whose pairs an edit turned, past which the line's levels are
// found whole.
constexpr std::size_t mostFarBrackets = 1024;

bool isSpace(QChar c)
{
    return c == u' ';
}

// Whether a piece may start at `i` without taking a mark from its letter:
// it starts with no mark, or after a space, or inside a run of marks longer
// than a piece, as the cutter cuts them.
bool mayStartAPiece(QStringView text, qsizetype i)
{
    if (i == 0 || !text[i].isMark() || isSpace(text[i - 1]) || text[i - 1] == u'\t')
        return true;
    const qsizetype from = i - (longestPiece - 1);
    return from >= 0 && std::all_of(text.begin() + from, text.begin() + i, [](QChar c) { return c.isMark(); });
}

// Where the character holding unit `i` starts: before a surrogate pair's
// second half, its first.
qsizetype characterStart(QStringView text, qsizetype i)
{
    return i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate() ? i - 1 : i;
}

}  // namespace

PiecewiseLineLayout::PiecewiseLineLayout(const QString& text, LineShaper& shaper)
    : text_(&text), shaper_(shaper), pieces_(shaper.tabStop())
{
    layOutWhole();
}

void PiecewiseLineLayout::layOutWhole()
{
    order_.forget();
    brackets_.reset();
    // Cut beside the pieces there were, which stay if cutting fails.
    LinePieces laidOut(shaper_.tabStop());
    cutWholeLine(line(), shaper_, laidOut);
    pieces_ = std::move(laidOut);
    followBrackets();
}

// A line whose brackets matter to its levels has them scanned and paired
// as it is laid out, so that its first edit is followed too.
void PiecewiseLineLayout::followBrackets()
{
    if (!pieces_.anyHolds(holdsFarReaching) || !pieces_.anyHolds(holdsRightToLeft))
        return;
    brackets_.emplace(line());
    std::vector<qsizetype> none;
    brackets_->pairsChanged(none, 0);
}

// ---- following an edit ---------------------------------------------------

void PiecewiseLineLayout::editing(qsizetype column, qsizetype removed)
{
    pending_.reset();
    const BidiKind took = markTakesAt(column + removed);
    pending_ = PendingEdit{column, removed, isStrong(took) ? took : BidiKind::other};
}

void PiecewiseLineLayout::edited(const QString& text, qsizetype column, qsizetype removed, qsizetype inserted)
{
    text_ = &text;
    order_.forget();
    const bool told = pending_ && pending_->column == column && pending_->removed == removed;
    const BidiKind markAfterTook = told ? pending_->markAfterTook : BidiKind::other;
    pending_.reset();
    if (!told || pieces_.count() == 0 || pieces_.length() != text.size() - inserted + removed || text.isEmpty()) {
        layOutWhole();
        return;
    }
    const Edit edit{column, removed, inserted};
    if (brackets_)
        brackets_->edited(line(), column, removed, inserted);
    farBrackets_.clear();
    NewLevels levels = levelsAfter(edit, markAfterTook);
    keepChanged(levels, edit);
    cutAnew(levels, edit);
    if (!farBrackets_.empty())
        followFarBrackets();
}

PiecewiseLineLayout::NewLevels PiecewiseLineLayout::levelsAfter(const Edit& edit, BidiKind markAfterTook)
{
    const QStringView inserted = line().sliced(edit.column, edit.inserted);
    bool insertsRightToLeft = false;
    bool insertsFarReaching = false;
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        insertsRightToLeft = insertsRightToLeft || mayRunRightToLeft(inserted[i].unicode());
        insertsFarReaching = insertsFarReaching || bidiKindAt(inserted, i) == BidiKind::farReaching;
    }
    // A line that cannot run right to left is at level 0 throughout.
    if (!insertsRightToLeft && !pieces_.anyHolds(holdsRightToLeft))
        return {edit.column, edit.insertedEnd(), std::vector<std::uint8_t>(static_cast<std::size_t>(edit.inserted))};
    if (insertsFarReaching || pieces_.anyHolds(holdsFarReaching)) {
        // The first edit that meets brackets scans them and lays out the
        // whole line; the next ones follow them.
        if (!brackets_)
            brackets_.emplace(line());
        // Pairs turned all over the line are found in the whole line at once.
        if (brackets_->pairsChanged(farBrackets_, mostFarBrackets) && farBrackets_.size() <= mostFarBrackets)
            return levelsOfTheWindow(edit, markAfterTook, true);
        farBrackets_.clear();
        return levelsOfTheWholeLine();
    }
    return levelsOfTheWindow(edit, markAfterTook, false);
}

// Between two strong letters no character outside changes a level, and a
// strong letter's own level is its own: the levels of the stretch from the
// strong letter before the edit to the one after it, laid out alone, are
// those of the whole line. A run of marks takes the kind of the character
// before it: marks of a strong letter before the edit are strong of its
// kind and stand for it, as do those after the edit when they take the
// same strong kind as before; a strong character of the kind stands in for
// them at the stretch's ends.
PiecewiseLineLayout::NewLevels PiecewiseLineLayout::levelsOfTheWindow(const Edit& edit, BidiKind markAfterTook,
                                                                      bool withBrackets) const
{
    const QStringView text = line();
    const qsizetype lastLetter =
        lastBefore(edit.column, onlyMarks, false, [&](qsizetype i) { return bidiKindAt(text, i) != BidiKind::mark; });
    const BidiKind before = lastLetter < 0 ? BidiKind::leftToRight : bidiKindAt(text, lastLetter);
    qsizetype first = edit.column;
    BidiKind firstStandsIn = before;
    if (!isStrong(before)) {
        const qsizetype strong =
            lastBefore(lastLetter, holdsStrong, true, [&](qsizetype i) { return isStrong(bidiKindAt(text, i)); });
        first = strong < 0 ? 0 : characterStart(text, strong);
        firstStandsIn = BidiKind::other;
    }

    qsizetype end = text.size();
    BidiKind endStandsIn = BidiKind::other;
    if (edit.insertedEnd() < text.size()) {
        BidiKind marksAfterTake = before;
        for (qsizetype i = edit.insertedEnd() - 1; i >= edit.column; --i) {
            if (bidiKindAt(text, i) != BidiKind::mark) {
                marksAfterTake = bidiKindAt(text, i);
                break;
            }
        }
        if (bidiKindAt(text, edit.insertedEnd()) == BidiKind::mark && isStrong(marksAfterTake)
            && marksAfterTake == markAfterTook) {
            end = edit.insertedEnd();
            endStandsIn = marksAfterTake;
        } else {
            end = firstStrongFrom(edit.insertedEnd(), edit);
            if (end < text.size())
                endStandsIn = bidiKindAt(text, end);
        }
    }

    const char16_t standInBefore = isStrong(firstStandsIn) ? standInFor(firstStandsIn) : 0;
    const char16_t standInAfter = isStrong(endStandsIn) ? standInFor(endStandsIn) : 0;
    return levelsOfTheStretch({first, end, standInBefore, standInAfter}, withBrackets);
}

PiecewiseLineLayout::NewLevels PiecewiseLineLayout::levelsOfTheStretch(const LineBrackets::Stretch& stretch,
                                                                       bool withBrackets) const
{
    const QStringView text = line();
    QString window;
    qsizetype start = stretch.before != 0 ? 1 : 0;
    if (withBrackets) {
        std::vector<qsizetype> starts;
        window = brackets_->withContext(text, {stretch}, starts);
        start = starts.front();
    } else {
        window.reserve(stretch.end - stretch.first + 2);
        if (stretch.before != 0)
            window.append(QChar(stretch.before));
        window.append(text.sliced(stretch.first, stretch.end - stretch.first));
        if (stretch.after != 0)
            window.append(QChar(stretch.after));
    }
    const std::uint8_t* levels = shaper_.bidi().levelsOf(window);
    const qsizetype length = stretch.end - stretch.first;
    NewLevels found{stretch.first, stretch.end, std::vector<std::uint8_t>(static_cast<std::size_t>(length))};
    if (levels)
        std::copy(levels + start, levels + start + length, found.levels.begin());
    return found;
}

// A bracket whose pair resolves otherwise changes its own level and those
// of the neutral characters beside it, as far as the strong letters around
// it at most: those stretches, laid out with the rest of the brackets
// reduced around them. Many of them are found in the whole line at once.
void PiecewiseLineLayout::followFarBrackets()
{
    const QStringView text = line();
    constexpr std::size_t mostStretches = 64;
    const auto apply = [&](NewLevels& levels) {
        keepChangedAlone(levels);
        if (levels.first < levels.end)
            cutAnew(levels, Edit{levels.first, 0, 0});
    };
    std::vector<LineBrackets::Stretch> stretches;
    for (const qsizetype bracket : farBrackets_) {
        const qsizetype strong =
            lastBefore(bracket, holdsStrong, true, [&](qsizetype i) { return isStrong(bidiKindAt(text, i)); });
        const qsizetype first = strong < 0 ? 0 : characterStart(text, strong);
        const qsizetype end = firstStrongFrom(bracket + 1, Edit{});
        const char16_t after = end < text.size() ? standInFor(bidiKindAt(text, end)) : 0;
        if (!stretches.empty() && first < stretches.back().end) {
            if (end > stretches.back().end) {
                stretches.back().end = end;
                stretches.back().after = after;
            }
            continue;
        }
        stretches.push_back({first, end, 0, after});
    }
    if (stretches.size() > mostStretches) {
        NewLevels levels = levelsOfTheWholeLine();
        apply(levels);
        return;
    }
    std::vector<qsizetype> starts;
    const QString window = brackets_->withContext(text, stretches, starts);
    const std::uint8_t* levels = shaper_.bidi().levelsOf(window);
    std::vector<NewLevels> found;
    for (std::size_t s = 0; s < stretches.size(); ++s) {
        const LineBrackets::Stretch& stretch = stretches[s];
        NewLevels stretchLevels{stretch.first, stretch.end,
                                std::vector<std::uint8_t>(static_cast<std::size_t>(stretch.end - stretch.first))};
        if (levels)
            std::copy(levels + starts[s], levels + starts[s] + (stretch.end - stretch.first),
                      stretchLevels.levels.begin());
        found.push_back(std::move(stretchLevels));
    }
    for (NewLevels& stretchLevels : found)
        apply(stretchLevels);
}

void PiecewiseLineLayout::keepChangedAlone(NewLevels& levels) const
{
    const std::uint8_t* found = levels.levels.data();
    const qsizetype first = pieces_.firstLevelChange(levels.first, levels.end, found);
    if (first == levels.end) {
        levels.first = levels.end;
        levels.levels.clear();
        return;
    }
    const qsizetype end = pieces_.lastLevelChange(first, levels.end, found + (first - levels.first)) + 1;
    levels.levels.erase(levels.levels.begin() + (end - levels.first), levels.levels.end());
    levels.levels.erase(levels.levels.begin(), levels.levels.begin() + (first - levels.first));
    levels.first = first;
    levels.end = end;
}

PiecewiseLineLayout::NewLevels PiecewiseLineLayout::levelsOfTheWholeLine() const
{
    const std::uint8_t* levels = shaper_.bidi().levelsOf(line());
    const qsizetype size = line().size();
    NewLevels found{0, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size))};
    if (levels)
        std::copy(levels, levels + size, found.levels.begin());
    return found;
}

void PiecewiseLineLayout::appendOldLevels(std::vector<std::uint8_t>& levels, qsizetype from, qsizetype to) const
{
    for (qsizetype piece = pieces_.pieceAtColumn(from); from < to; ++piece) {
        const qsizetype end = std::min(to, pieces_.end(piece));
        levels.insert(levels.end(), static_cast<std::size_t>(end - from), pieces_.level(piece));
        from = end;
    }
}

void PiecewiseLineLayout::keepChanged(NewLevels& levels, const Edit& edit) const
{
    const std::uint8_t* found = levels.levels.data();
    const qsizetype first = pieces_.firstLevelChange(levels.first, edit.column, found);
    // After the edit, old columns are `shift` before the new.
    const qsizetype shift = edit.lengthChange();
    const qsizetype oldEnd = pieces_.lastLevelChange(edit.insertedEnd() - shift, levels.end - shift,
                                                     found + (edit.insertedEnd() - levels.first));
    const qsizetype end = oldEnd + 1 + shift;
    levels.levels.erase(levels.levels.begin() + (end - levels.first), levels.levels.end());
    levels.levels.erase(levels.levels.begin(), levels.levels.begin() + (first - levels.first));
    levels.first = first;
    levels.end = end;
}

// The pieces are cut anew from the start of the piece holding the character
// before the changed levels to the start of the first piece past the
// character after them: both ends stay where they were, between characters
// and levels that did not change.
void PiecewiseLineLayout::cutAnew(const NewLevels& levels, const Edit& edit)
{
    const qsizetype shift = edit.lengthChange();
    const qsizetype firstPiece = levels.first > 0 ? pieces_.pieceAtColumn(levels.first - 1) : 0;
    const qsizetype from = pieces_.start(firstPiece);
    const qsizetype pastOld = levels.end + 1 - shift;
    qsizetype endPiece = pieces_.count();
    if (pastOld < pieces_.length()) {
        endPiece = pieces_.pieceAtColumn(pastOld);
        if (pieces_.start(endPiece) < pastOld)
            ++endPiece;
    }
    while (endPiece < pieces_.count() && !mayStartAPiece(line(), pieces_.start(endPiece) + shift))
        ++endPiece;
    const qsizetype to = endPiece < pieces_.count() ? pieces_.start(endPiece) + shift : line().size();

    std::vector<std::uint8_t> stretch;
    stretch.reserve(static_cast<std::size_t>(to - from));
    appendOldLevels(stretch, from, levels.first);
    stretch.insert(stretch.end(), levels.levels.begin(), levels.levels.end());
    appendOldLevels(stretch, levels.end - shift, to - shift);
    std::vector<CutPiece> pieces;
    int shapingBudget = shaper_.shapedPiecesPerLine();
    cutPieces(line(), from, to, stretch.data(), shaper_, shapingBudget, pieces);
    pieces_.replace(firstPiece, endPiece, pieces, shift);
}

template <typename Wanted>
qsizetype PiecewiseLineLayout::lastBefore(qsizetype before, std::uint8_t bit, bool holding, Wanted wanted) const
{
    if (before <= 0 || pieces_.count() == 0)
        return -1;
    qsizetype piece = pieces_.pieceAtColumn(before - 1);
    for (qsizetype i = before - 1, start = pieces_.start(piece); i >= start; --i)
        if (wanted(i))
            return i;
    for (piece = pieces_.lastPiece(piece, bit, holding); piece >= 0; piece = pieces_.lastPiece(piece, bit, holding))
        for (qsizetype i = pieces_.end(piece) - 1, start = pieces_.start(piece); i >= start; --i)
            if (wanted(i))
                return i;
    return -1;
}

qsizetype PiecewiseLineLayout::firstStrongFrom(qsizetype from, const Edit& edit) const
{
    const QStringView text = line();
    const qsizetype shift = edit.lengthChange();
    qsizetype piece = pieces_.pieceAtColumn(from - shift);
    for (qsizetype i = from, end = pieces_.end(piece) + shift; i < end; ++i)
        if (isStrong(bidiKindAt(text, i)))
            return i;
    for (piece = pieces_.firstPiece(piece + 1, holdsStrong, true); piece >= 0;
         piece = pieces_.firstPiece(piece + 1, holdsStrong, true))
        for (qsizetype i = pieces_.start(piece) + shift, end = pieces_.end(piece) + shift; i < end; ++i)
            if (isStrong(bidiKindAt(text, i)))
                return i;
    return text.size();
}

BidiKind PiecewiseLineLayout::markTakesAt(qsizetype at) const
{
    const QStringView text = line();
    const qsizetype letter =
        lastBefore(at, onlyMarks, false, [&](qsizetype i) { return bidiKindAt(text, i) != BidiKind::mark; });
    return letter < 0 ? BidiKind::leftToRight : bidiKindAt(text, letter);
}

// ---- showing -------------------------------------------------------------

QStringView PiecewiseLineLayout::pieceText(qsizetype piece) const
{
    const qsizetype start = pieces_.start(piece);
    return line().sliced(start, pieces_.end(piece) - start);
}

bool PiecewiseLineLayout::blank(qsizetype piece) const
{
    const QChar first = line()[pieces_.start(piece)];
    return isSpace(first) || first == u'\t';
}

qreal PiecewiseLineLayout::offsetX(qsizetype piece, qsizetype offset) const
{
    if (blank(piece)) {
        const qreal width = pieceWidth(piece);
        const qreal share = width * static_cast<qreal>(offset) / static_cast<qreal>(pieceText(piece).size());
        return rightToLeft(piece) ? width - share : share;
    }
    const auto layout = shaper_.shape(pieceText(piece), rightToLeft(piece));
    return layout->lineAt(0).cursorToX(static_cast<int>(offset));
}

bool PiecewiseLineLayout::settle(qsizetype piece) const
{
    if (!pieces_.widthIsEstimated(piece))
        return false;
    pieces_.setShapedAdvance(piece, shaper_.shapedWidth(pieceText(piece), rightToLeft(piece)));
    order_.forget();
    return true;
}

// Each pass shapes the estimated pieces it meets; as they take their widths
// the pieces after them move, and others may come into view, so passes go
// on until one meets none. Each piece is shaped once.
void PiecewiseLineLayout::settleInView(qreal left, qreal right) const
{
    constexpr int mostPasses = 8;
    for (int pass = 0; pass < mostPasses; ++pass) {
        bool settled = false;
        visitInView(left, right, [&](qsizetype piece, double) { settled = settle(piece) || settled; });
        if (!settled)
            return;
    }
}

qreal PiecewiseLineLayout::xOf(qsizetype column) const
{
    if (pieces_.count() == 0)
        return 0;
    qsizetype piece = pieces_.pieceAtColumn(column);
    qsizetype offset = std::clamp<qsizetype>(column - pieces_.start(piece), 0, pieceText(piece).size());
    // Where a right-to-left run starts after characters of another level,
    // the caret stands at the end of what comes before it: in a
    // left-to-right line the toolkit keeps the caret with the run of the
    // line's own direction at such an edge, and the line shaped whole must
    // show it in the same place.
    if (offset == 0 && piece > 0 && rightToLeft(piece) && pieces_.level(piece - 1) != pieces_.level(piece)) {
        --piece;
        offset = pieceText(piece).size();
    }
    settle(piece);
    return order_.leftOf(piece) + offsetX(piece, offset);
}

qsizetype PiecewiseLineLayout::columnAt(qreal x) const
{
    if (pieces_.count() == 0)
        return 0;
    qsizetype piece = order_.pieceAt(x);
    if (settle(piece))
        piece = order_.pieceAt(x);
    const qreal local = x - order_.leftOf(piece);
    const qsizetype start = pieces_.start(piece);
    const qsizetype length = pieces_.end(piece) - start;
    if (blank(piece)) {
        const qreal width = pieceWidth(piece);
        auto offset = width > 0 ? static_cast<qsizetype>(std::lround(local / width * static_cast<qreal>(length))) : 0;
        offset = std::clamp<qsizetype>(offset, 0, length);
        return start + (rightToLeft(piece) ? length - offset : offset);
    }
    const auto layout = shaper_.shape(pieceText(piece), rightToLeft(piece));
    return start + layout->lineAt(0).xToCursor(local);
}

// From the piece over `left` rightwards. Pieces of no width (marks alone)
// are visited a few at a place, and the rest there passed over at once, so
// that a run of millions of marks costs no more to draw than a word.
template <typename Visit>
void PiecewiseLineLayout::visitInView(qreal left, qreal right, Visit visit) const
{
    constexpr int mostDrawnAtOnePlace = 16;
    if (pieces_.count() == 0)
        return;
    qsizetype piece = order_.pieceAt(left);
    double x = order_.leftOf(piece);
    int drawnHere = 0;
    while (piece >= 0 && x < right) {
        const double width = pieceWidth(piece);
        visit(piece, x);
        x += width;
        drawnHere = width > 0 ? 0 : drawnHere + 1;
        if (drawnHere < mostDrawnAtOnePlace) {
            piece = order_.rightOf(piece);
            continue;
        }
        piece = order_.pieceAt(x);
        const double next = order_.leftOf(piece);
        if (next < x || pieceWidth(piece) <= 0)
            return;
        x = next;
        drawnHere = 0;
    }
}

// The pieces in view take their shaped widths first: each is drawn where
// its own width puts it, with no gap or overlap beside it.
void PiecewiseLineLayout::draw(QPainter& painter, QPointF origin, qreal left, qreal right, qsizetype selectionStart,
                               qsizetype selectionEnd, const QTextCharFormat& selected) const
{
    settleInView(left, right);
    visitInView(left, right, [&](qsizetype piece, double x) {
        drawPiece(painter, QPointF(origin.x() + x, origin.y()), piece, selectionStart, selectionEnd, selected);
    });
}

void PiecewiseLineLayout::drawPiece(QPainter& painter, QPointF at, qsizetype piece, qsizetype selectionStart,
                                    qsizetype selectionEnd, const QTextCharFormat& selected) const
{
    const qsizetype start = pieces_.start(piece);
    const qsizetype from = std::max(selectionStart, start);
    const qsizetype to = std::min(selectionEnd, pieces_.end(piece));
    if (blank(piece)) {
        if (from < to) {
            const qreal a = offsetX(piece, from - start);
            const qreal b = offsetX(piece, to - start);
            painter.fillRect(QRectF(at.x() + std::min(a, b), at.y(), std::abs(b - a), shaper_.rowHeight()),
                             selected.background());
        }
        return;
    }
    QList<QTextLayout::FormatRange> selections;
    if (from < to)
        selections.append({static_cast<int>(from - start), static_cast<int>(to - from), selected});
    shaper_.shape(pieceText(piece), rightToLeft(piece))->draw(&painter, at, selections);
}

}  // namespace nuvrek::ui
