/*
 * Shows the text held in text_ in a scroll area, one line per row, with a selection, a blinking
 * caret and an input method's composition drawn at the caret. Lines are laid out only when drawn
 * or measured: layoutOf asks the shaper for a LineLayout, caches it in layouts_ and writes its
 * exact width into widths_. widths_ holds one entry per line, with -1 for a line not yet measured,
 * and widest() fills those entries with the shaper's estimate to size the horizontal bar. Every
 * edit goes through replace, or through setPlainText for the whole text; both empty the cache
 * before the text changes and keep widths_ in step through textChanged. Scroll bar sizing after an
 * edit waits for the next paint.
 */
#include "ui/Pane.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/pane/LineLayout.h"
#include "ui/pane/LineShaper.h"

namespace nuvrek::ui {
namespace {

// Around the text, as the toolkit's own text panes leave it.
constexpr int margin = 4;
// Lines kept laid out beyond those in view, and the characters they may
// hold together, before the cache starts anew: a few lines of megabytes
// would otherwise keep their pieces long after they left the view.
constexpr std::size_t keptLayouts = 512;
constexpr qsizetype keptLayoutCharacters = 16'000'000;

}  // namespace

// widths_ starts with one unmeasured entry, for the one line an empty text has; widest() reads
// text_'s lines by widths_'s indices, so it must hold exactly one entry per line.
Pane::Pane(int charset, QWidget* parent) : QAbstractScrollArea(parent), lines_(*this, charset), widths_(1, -1.0F)
{
    // With both bars always shown, the viewport keeps its size however long or wide the text
    // becomes.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    horizontalScrollBar()->setSingleStep(20);
    updateScrollBars();
}

Pane::~Pane() = default;

// The shaper is built on first use from the pane's current font; a font change drops it, so the
// next call builds one for the new font.
LineShaper& Pane::shaper() const
{
    if (!shaper_)
        shaper_ = std::make_unique<LineShaper>(font());
    return *shaper_;
}

// The returned reference lives only until the cache is next emptied; any later layoutOf call may
// empty it, so a caller uses one layout before asking for another.
LineLayout& Pane::layoutOf(qsizetype line) const
{
    if (const auto known = layouts_.find(line); known != layouts_.end())
        return *known->second;
    // The limits are checked before a line is added, so the cache can pass 16,000,000 characters
    // by the one line that crosses it.
    if (layouts_.size() >= keptLayouts || layoutCharacters_ > keptLayoutCharacters)
        forgetLayouts();
    layoutCharacters_ += text_.line(line).size();
    auto layout = shaper().layOut(text_.line(line));
    const auto width = static_cast<float>(layout->width());
    // Laying a line out gives its exact width, which replaces an estimate or an older width; a
    // change is flagged so the horizontal range is recomputed.
    float& noted = widths_[static_cast<std::size_t>(line)];
    if (noted != width) {
        noted = width;
        widthsChanged_ = true;
    }
    return *layouts_.emplace(line, std::move(layout)).first->second;
}

void Pane::forgetLayouts() const
{
    layouts_.clear();
    layoutCharacters_ = 0;
}

// Computes the result only after a width has changed; the loop reads every line, estimating each
// unmeasured one once.
qreal Pane::widest() const
{
    if (!widthsChanged_)
        return widest_;
    float widest = 0;
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        if (widths_[i] < 0)
            widths_[i] = static_cast<float>(shaper().estimatedWidth(text_.line(static_cast<qsizetype>(i))));
        widest = std::max(widest, widths_[i]);
    }
    widest_ = widest;
    widthsChanged_ = false;
    return widest_;
}

// For example, a viewport 408 pixels high with rows of 20 gives (408 - 8) / 20 = 20 rows; a
// viewport lower than one row still counts 1.
int Pane::rowsInView() const
{
    const qreal rows = (viewport()->height() - 2 * margin) / shaper().rowHeight();
    return std::max(1, static_cast<int>(rows));
}

void Pane::updateScrollBars()
{
    scrollBarsStale_ = false;
    // The vertical value is the top line's index, so with 100 lines and 20 rows the range is 0 to
    // 80 and the last page is full.
    const qsizetype lastTop = std::max<qsizetype>(0, text_.lineCount() - rowsInView());
    verticalScrollBar()->setRange(0, static_cast<int>(std::min<qsizetype>(lastTop, std::numeric_limits<int>::max())));
    verticalScrollBar()->setPageStep(rowsInView());
    verticalScrollBar()->setSingleStep(1);
    // For example, a widest line of 1000.3 in a viewport 600 wide needs 1001 + 8 + 1 - 600 = 410;
    // the extra pixel leaves room for the caret after the line's end.
    const qreal needed = std::ceil(widest()) + 2 * margin + 1 - viewport()->width();
    const qreal most = std::numeric_limits<int>::max();
    horizontalScrollBar()->setRange(0, static_cast<int>(std::clamp<qreal>(needed, 0, most)));
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
}

qsizetype Pane::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

// y counts rows from the top visible line, so a line above the view gets a negative y; x moves
// left by the horizontal scroll in pixels.
QPointF Pane::lineOrigin(qsizetype line) const
{
    const qreal y = margin + static_cast<qreal>(line - firstVisibleLine()) * shaper().rowHeight();
    return {static_cast<qreal>(margin - horizontalScrollBar()->value()), y};
}

// ---- the text ------------------------------------------------------------

void Pane::textChanged(qsizetype firstLine, qsizetype removedLines, qsizetype addedLines)
{
    // The widths of the removed lines give way to unmeasured entries for the added ones; firstLine
    // plus removedLines must lie within widths_.
    forgetLayouts();
    const auto first = widths_.begin() + firstLine;
    widths_.erase(first, first + removedLines);
    widths_.insert(widths_.begin() + firstLine, static_cast<std::size_t>(addedLines), -1.0F);
    widthsChanged_ = true;
    // Sized when next painted: a program appending line after line would
    // otherwise measure every line again at each one.
    scrollBarsStale_ = true;
    viewport()->update();
}

TextPosition Pane::replace(TextPosition from, TextPosition to, QStringView inserted, bool recorded, bool typed)
{
    // Positions out of range or in either order are accepted.
    from = text_.clamp(from);
    to = text_.clamp(to);
    if (to < from)
        std::swap(from, to);
    forgetLayouts();  // lets the text change its lines in place
    // Room for the lines' widths first: a text that fits in memory must not
    // leave them out of step with its lines. (A removal and an insertion
    // each fail, if at all, before they change anything.)
    widths_.reserve(widths_.size() + static_cast<std::size_t>(PaneText::endAfter(from, inserted).line - from.line));
    // The removed text is read before the removal changes it.
    if (recorded)
        history_.record({from, text_.text(from, to), inserted.toString()}, typed);
    text_.remove(from, to);
    const TextPosition end = text_.insert(from, inserted);
    // Lines from.line to to.line become from.line to end.line: an insertion of one line break
    // within a line removes 1 and adds 2.
    textChanged(from.line, to.line - from.line + 1, end.line - from.line + 1);
    return end;
}

void Pane::setPlainText(QStringView text)
{
    // Emptied before setText for the same reason as in replace.
    forgetLayouts();
    const qsizetype before = text_.lineCount();
    text_.setText(text);
    history_.clear();
    anchor_ = cursor_ = {};
    goalX_ = -1;
    // Every old line's width is replaced; history, selection, goal and scrolling all start again
    // at the top.
    textChanged(0, before, text_.lineCount());
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void Pane::appendPlainText(QStringView text)
{
    // Not recorded, so the history keeps nothing of an appended text.
    replace(text_.end(), text_.end(), text, false, false);
}

// ---- the selection -------------------------------------------------------

void Pane::setSelection(TextPosition anchor, TextPosition cursor)
{
    anchor_ = text_.clamp(anchor);
    cursor_ = text_.clamp(cursor);
    goalX_ = -1;
    restartBlinking();
    viewport()->update();
}

void Pane::selectAll()
{
    setSelection({}, text_.end());
    offerSelection();
}

QString Pane::selectedText() const
{
    return text_.text(anchor_, cursor_);
}

qsizetype Pane::selectionStart() const
{
    // selectionStart and selectionEnd are offsets in order, whichever way the selection was made.
    return text_.offsetOf(std::min(anchor_, cursor_));
}

qsizetype Pane::selectionEnd() const
{
    return text_.offsetOf(std::max(anchor_, cursor_));
}

void Pane::select(qsizetype from, qsizetype to)
{
    setSelection(text_.positionAt(from), text_.positionAt(to));
}

void Pane::moveCursor(TextPosition to, bool keepAnchor, bool keepGoal)
{
    // The goal, -1 when there is none, is read before the move, so keepGoal keeps the x a vertical
    // move started from even across shorter lines.
    const qreal goal = goalX_;
    cursor_ = text_.clamp(to);
    if (!keepAnchor)
        anchor_ = cursor_;
    goalX_ = keepGoal ? goal : -1;
    restartBlinking();
    ensureCursorVisible();
    viewport()->update();
    // A drag offers its selection once, when the button is let go.
    if (keepAnchor && !selecting_)
        offerSelection();
}

// The caret is one pixel wide and one row high, its x rounded down to a whole pixel.
QRect Pane::cursorRect(TextPosition at) const
{
    at = text_.clamp(at);
    const QPointF origin = lineOrigin(at.line);
    const qreal x = origin.x() + layoutOf(at.line).xOf(at.column);
    return QRect(static_cast<int>(std::floor(x)), static_cast<int>(origin.y()), 1,
                 static_cast<int>(shaper().rowHeight()));
}

void Pane::ensureCursorVisible()
{
    const int rows = rowsInView();
    QScrollBar& vertical = *verticalScrollBar();
    if (cursor_.line < vertical.value())
        vertical.setValue(static_cast<int>(cursor_.line));
    else if (cursor_.line >= vertical.value() + rows)
        vertical.setValue(static_cast<int>(cursor_.line - rows + 1));
    // Laid out first: the exact width of the line may widen the range.
    const qreal x = layoutOf(cursor_.line).xOf(cursor_.column);
    // The range is updated before the horizontal value is set, so a line just laid out wider can
    // be scrolled to.
    updateScrollBars();
    QScrollBar& horizontal = *horizontalScrollBar();
    // The room is the viewport's width less both margins and the caret's pixel.
    const int room = viewport()->width() - 2 * margin - 1;
    // Scrolled back, the pane shows the line from its start whenever the
    // caret fits on the first page.
    if (x < horizontal.value())
        horizontal.setValue(x <= room ? 0 : static_cast<int>(std::floor(x)));
    else if (x > horizontal.value() + room)
        horizontal.setValue(static_cast<int>(std::ceil(x)) - room);
}

TextPosition Pane::positionAt(QPoint point) const
{
    // A point below the last line lands on the last line, and one above the first line on the
    // first; its column comes from the line's layout.
    const auto row = static_cast<qsizetype>(std::floor((point.y() - margin) / shaper().rowHeight()));
    const qsizetype line = std::clamp<qsizetype>(firstVisibleLine() + row, 0, text_.lineCount() - 1);
    const qreal x = point.x() - lineOrigin(line).x();
    return {line, layoutOf(line).columnAt(x)};
}

// ---- showing -------------------------------------------------------------

void Pane::restartBlinking()
{
    // The caret shows at once after each move; it toggles every half flash time, and a flash time
    // of 0 or less leaves it steady.
    caretShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0)
        blinkTimer_.start(flash / 2, this);
    else
        blinkTimer_.stop();
}

void Pane::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blinkTimer_.timerId()) {
        caretShown_ = !caretShown_;
        // Only the caret's rectangle, a pixel wider on each side, is repainted.
        viewport()->update(cursorRect().adjusted(-1, 0, 1, 0));
        return;
    }
    // While a drag holds the pointer outside the viewport, each tick scrolls one step toward it
    // and extends the selection to the position under it.
    if (event->timerId() == autoScrollTimer_.timerId()) {
        const QRect view = viewport()->rect();
        if (dragPoint_.y() < view.top())
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (dragPoint_.y() > view.bottom())
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        if (dragPoint_.x() < view.left())
            horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (dragPoint_.x() > view.right())
            horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        extendSelectionTo(positionAt(dragPoint_));
        return;
    }
    QAbstractScrollArea::timerEvent(event);
}

void Pane::focusInEvent(QFocusEvent* event)
{
    restartBlinking();
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

// The composition is drawn over the caret on the base colour, 2 pixels wider than its text,
// underlined, and is never part of the text.
void Pane::drawComposition(QPainter& painter, QPalette::ColorGroup group) const
{
    const QRect caret = cursorRect();
    const std::unique_ptr<QTextLayout> layout = shaper().shape(composing_, false);
    const qreal width = layout->lineCount() > 0 ? layout->lineAt(0).horizontalAdvance() : 0.0;
    painter.fillRect(QRectF(caret.x(), caret.y(), width + 2, shaper().rowHeight()),
                     palette().brush(group, QPalette::Base));
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    layout->draw(&painter, QPointF(caret.x() + 1, caret.y()),
                 {QTextLayout::FormatRange{0, static_cast<int>(composing_.size()), underlined}});
}

void Pane::focusOutEvent(QFocusEvent* event)
{
    // Text still being composed is dropped when focus leaves.
    composing_.clear();
    blinkTimer_.stop();
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

void Pane::changeEvent(QEvent* event)
{
    // A new font makes every layout, the shaper and every width stale; all are measured again.
    if (event->type() == QEvent::FontChange) {
        forgetLayouts();
        shaper_.reset();
        std::fill(widths_.begin(), widths_.end(), -1.0F);
        widthsChanged_ = true;
        updateScrollBars();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(event);
}

void Pane::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// Drawing derives each row's place from the scroll values, so the whole viewport is painted again
// instead of moving its pixels.
void Pane::scrollContentsBy(int, int)
{
    viewport()->update();
}

void Pane::paintEvent(QPaintEvent* event)
{
    // Sizing put off by textChanged happens here, at most once per paint.
    if (scrollBarsStale_)
        updateScrollBars();
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    painter.setPen(palette().color(group, QPalette::Text));

    const TextPosition from = std::min(anchor_, cursor_);
    const TextPosition to = std::max(anchor_, cursor_);
    const qreal rowHeight = shaper().rowHeight();
    // left and right are the visible span in line coordinates; the layout draws only what falls
    // between them.
    const qreal left = horizontalScrollBar()->value() - margin;
    const qreal right = left + viewport()->width();
    const qsizetype first = firstVisibleLine();
    // One row more than fits, for a row cut off at the bottom.
    const qsizetype last = std::min(text_.lineCount() - 1, first + rowsInView() + 1);
    for (qsizetype line = first; line <= last; ++line) {
        const QPointF origin = lineOrigin(line);
        // Lines outside the rectangle being repainted are not laid out.
        if (origin.y() > event->rect().bottom() || origin.y() + rowHeight < event->rect().top())
            continue;
        const LineLayout& layout = layoutOf(line);
        qsizetype selectionStart = 0;
        qsizetype selectionEnd = 0;
        if (from.line <= line && line <= to.line) {
            selectionStart = line == from.line ? from.column : 0;
            // The greatest value carries the selection to the end of a line that continues onto
            // the next.
            selectionEnd = line == to.line ? to.column : std::numeric_limits<qsizetype>::max();
        }
        layout.draw(painter, origin, left, right, selectionStart, selectionEnd, selected);
        // A selected line break shows as a space after the line.
        if (from.line <= line && line < to.line)
            painter.fillRect(QRectF(origin.x() + layout.width(), origin.y(), shaper().advance(u' '), rowHeight),
                             selected.background());
    }
    if (!composing_.isEmpty())
        drawComposition(painter, group);
    if (hasFocus() && caretShown_ && cursor_.line >= first && cursor_.line <= last)
        painter.fillRect(cursorRect(), palette().color(group, QPalette::Text));
    // Laying out lines during this paint may have found new widths; the bars are resized to them.
    if (widthsChanged_)
        updateScrollBars();
}

}  // namespace nuvrek::ui
