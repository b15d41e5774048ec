// The pane's text, selection, scrolling and drawing.
#include "ui/pane/Pane.h"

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
#include "ui/pane/PaneAccessible.h"
#include "ui/pane/PaneLayoutCache.h"

namespace nuvrek::ui {
namespace {

// Around the text, as the toolkit's own text panes leave it.
constexpr int margin = 4;

}  // namespace

// Members are built in their declared order: the layout cache reads control_'s text, so control_
// must come first, and it starts with the widget's font as it is now.
Pane::Pane(Charset charset, QWidget* parent)
    : QAbstractScrollArea(parent)
    , control_(*this)
    , layouts_(std::make_unique<PaneLayoutCache>(control_.text(), font()))
    , lines_(*this, charset)
{
    // With both bars always shown, the viewport's size never depends on how long or wide the text
    // is, so rowsInView() and the horizontal range do not change as lines come and go.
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
    // Sized once at once, so the bars have a range before the first paint.
    updateScrollBars();
    installPaneAccessibility();
}

Pane::~Pane() = default;

int Pane::rowsInView()
{
    // Whole rows only, between the margins: a viewport 200 high with rows of 16 holds (200 - 8) /
    // 16 = 12. Even a viewport too small for a row counts one, so a page step is never zero.
    const qreal rows = (viewport()->height() - 2 * margin) / layouts_->rowHeight();
    return std::max(1, static_cast<int>(rows));
}

void Pane::updateScrollBars()
{
    scrollBarsStale_ = false;
    // The last line can stand at the bottom row and no lower: 100 lines in 12 rows give a range of
    // 0 to 88. The scroll bar counts in int, so the range stops at the int limit.
    const qsizetype lastTop = std::max<qsizetype>(0, control_.text().lineCount() - rowsInView());
    verticalScrollBar()->setRange(0, static_cast<int>(std::min<qsizetype>(lastTop, std::numeric_limits<int>::max())));
    verticalScrollBar()->setPageStep(rowsInView());
    verticalScrollBar()->setSingleStep(1);
    // The widest line rounded up, both margins, and one pixel for a caret after its end: a widest
    // line of 950.3 in a viewport 600 wide gives 951 + 8 + 1 - 600 = 360.
    const qreal needed = std::ceil(layouts_->widest()) + 2 * margin + 1 - viewport()->width();
    const qreal most = std::numeric_limits<int>::max();
    horizontalScrollBar()->setRange(0, static_cast<int>(std::clamp<qreal>(needed, 0, most)));
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
}

qsizetype Pane::firstVisibleLine() const
{
    // The vertical bar counts lines and the horizontal one pixels.
    return verticalScrollBar()->value();
}

QPointF Pane::lineOrigin(qsizetype line) const
{
    // A line above the view gets a negative y, so callers may ask about any line, shown or not.
    const qreal y = margin + static_cast<qreal>(line - firstVisibleLine()) * layouts_->rowHeight();
    return {static_cast<qreal>(margin - horizontalScrollBar()->value()), y};
}

// ---- the text ------------------------------------------------------------

void Pane::textChanging(const TextChange& change)
{
    // The cache hears of the change before accessibility does, in both steps, while the text is
    // still as it was.
    layouts_->textChanging(change);
    paneTextChanging(*this, change);
}

void Pane::textChanged(const TextChange& change)
{
    layouts_->textChanged(change);
    // Sized when next painted: a program appending line after line would
    // otherwise measure every line again at each one.
    scrollBarsStale_ = true;
    viewport()->update();
    paneTextChanged(*this, change);
}

void Pane::setPlainText(QStringView text)
{
    // The old view's offsets mean nothing in the new text, so the view goes back to its top left.
    control_.setText(text);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // The caret went to the start with the new text, as no user moves it.
    paneCaretMoved(*this);
}

void Pane::setPlainLines(std::vector<QString> lines)
{
    control_.setLines(std::move(lines));
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    paneCaretMoved(*this);
}

// ---- the selection -------------------------------------------------------

void Pane::selectionSet()
{
    // Unlike caretMoved(), a selection set from outside does not scroll to the caret.
    restartBlinking();
    viewport()->update();
    paneCaretMoved(*this);
}

void Pane::caretMoved(Selecting selecting)
{
    restartBlinking();
    ensureCursorVisible();
    viewport()->update();
    // A drag offers its selection once, when the button is let go.
    if (selecting == Selecting::extend && !selecting_)
        offerSelection();
    paneCaretMoved(*this);
}

void Pane::selectAll()
{
    // Selecting all is offered at once, as no drag ends it.
    control_.selectAll();
    offerSelection();
}

qsizetype Pane::selectionStart() const
{
    return control_.text().offsetOf(control_.selectionFrom());
}

qsizetype Pane::selectionEnd() const
{
    return control_.text().offsetOf(control_.selectionTo());
}

void Pane::select(qsizetype from, qsizetype to)
{
    setSelection(control_.text().positionAt(from), control_.text().positionAt(to));
}

QRect Pane::cursorRect(TextPosition at) const
{
    // Clamped first, so a position past the text still gets a rectangle.
    at = control_.text().clamp(at);
    const QPointF origin = lineOrigin(at.line);
    const qreal x = origin.x() + layouts_->layoutOf(at.line).xOf(at.column);
    return QRect(static_cast<int>(std::floor(x)), static_cast<int>(origin.y()), 1,
                 static_cast<int>(layouts_->rowHeight()));
}

void Pane::ensureCursorVisible()
{
    const TextPosition cursor = control_.cursor();
    const int rows = rowsInView();
    QScrollBar& vertical = *verticalScrollBar();
    if (cursor.line < vertical.value())
        vertical.setValue(static_cast<int>(cursor.line));
    else if (cursor.line >= vertical.value() + rows)
        vertical.setValue(static_cast<int>(cursor.line - rows + 1));
    // Laid out first: the exact width of the line may widen the range.
    const qreal x = layouts_->layoutOf(cursor.line).xOf(cursor.column);
    // The range is widened before the value is set, since a scroll bar clamps a value to its
    // range.
    updateScrollBars();
    QScrollBar& horizontal = *horizontalScrollBar();
    // The width text can use between the margins, less one pixel for the caret itself.
    const int room = viewport()->width() - 2 * margin - 1;
    // Scrolled back, the pane shows the line from its start whenever the
    // caret fits on the first page.
    if (x < horizontal.value())
        horizontal.setValue(x <= room ? 0 : static_cast<int>(std::floor(x)));
    else if (x > horizontal.value() + room)
        horizontal.setValue(static_cast<int>(std::ceil(x)) - room);
}

TextPosition Pane::positionAt(QPoint point)
{
    // Floor, so a point above the first row gives row -1; the clamp then keeps it within the text.
    // A point at y 40 with rows of 16 gives floor(36 / 16) = 2.
    const auto row = static_cast<qsizetype>(std::floor((point.y() - margin) / layouts_->rowHeight()));
    const qsizetype line = std::clamp<qsizetype>(firstVisibleLine() + row, 0, control_.text().lineCount() - 1);
    const qreal x = point.x() - lineOrigin(line).x();
    return {line, layouts_->layoutOf(line).columnAt(x)};
}

// ---- showing -------------------------------------------------------------

void Pane::restartBlinking()
{
    // Each tick toggles the caret, so ticks at half the flash time make one full on-off cycle per
    // flash time. With no focus, or a flash time of zero, the timer stops and the caret stays
    // shown.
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
        // Only the caret's column is repainted, widened one pixel on each side.
        viewport()->update(cursorRect().adjusted(-1, 0, 1, 0));
        return;
    }
    // While a drag is outside the viewport, each tick scrolls one step along each axis it left by.
    // The selection then follows the point, which positionAt() clamps to a line of the text.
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
        control_.extendSelectionTo(positionAt(dragPoint_));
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

void Pane::drawComposition(QPainter& painter, QPalette::ColorGroup group) const
{
    const QRect caret = cursorRect();
    // The composition is shaped left to right on its own. Its width is that of its first row, or 0
    // when it has no row.
    const std::unique_ptr<QTextLayout> layout = layouts_->shaper().shape(composing_, false);
    const qreal width = layout->lineCount() > 0 ? layout->lineAt(0).horizontalAdvance() : 0.0;
    // The background is painted two pixels wider than the text, which is drawn one pixel to the
    // right of the caret.
    painter.fillRect(QRectF(caret.x(), caret.y(), width + 2, layouts_->rowHeight()),
                     palette().brush(group, QPalette::Base));
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    layout->draw(&painter, QPointF(caret.x() + 1, caret.y()),
                 {QTextLayout::FormatRange{0, static_cast<int>(composing_.size()), underlined}});
}

void Pane::focusOutEvent(QFocusEvent* event)
{
    // Losing focus drops a composition that was never committed.
    composing_.clear();
    blinkTimer_.stop();
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

void Pane::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // A new font changes row height and line widths, so the bars are sized again.
        layouts_->setFont(font());
        updateScrollBars();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(event);
}

void Pane::resizeEvent(QResizeEvent* event)
{
    // The base class resizes the viewport first; the bars are sized from its new size.
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void Pane::scrollContentsBy(int, int)
{
    // Lines are placed from the bars' values in lineOrigin(), so the viewport is repainted rather
    // than its pixels moved.
    viewport()->update();
}

// Line `line` at its place in the view, with what of it is selected.
void Pane::drawLine(QPainter& painter, qsizetype line, const QTextCharFormat& selected)
{
    const TextPosition from = control_.selectionFrom();
    const TextPosition to = control_.selectionTo();
    const QPointF origin = lineOrigin(line);
    // The visible stretch of x in the line's own coordinates, so that draw() shapes only the
    // pieces of a long line that are in view.
    const qreal left = horizontalScrollBar()->value() - margin;
    const LineLayout& layout = layouts_->layoutOf(line);
    qsizetype selectionStart = 0;
    qsizetype selectionEnd = 0;
    if (from.line <= line && line <= to.line) {
        selectionStart = line == from.line ? from.column : 0;
        selectionEnd = line == to.line ? to.column : std::numeric_limits<qsizetype>::max();
    }
    layout.draw(painter, origin, left, left + viewport()->width(), selectionStart, selectionEnd, selected);
    // A selected line break shows as a space after the line.
    if (from.line <= line && line < to.line)
        painter.fillRect(
            QRectF(origin.x() + layout.width(), origin.y(), layouts_->shaper().advance(u' '), layouts_->rowHeight()),
            selected.background());
}

void Pane::paintEvent(QPaintEvent* event)
{
    layouts_->newView();
    // The bars put off by textChanged() are sized here, once per paint.
    if (scrollBarsStale_)
        updateScrollBars();
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    painter.setPen(palette().color(group, QPalette::Text));

    const qreal rowHeight = layouts_->rowHeight();
    const qsizetype first = firstVisibleLine();
    // One row past the page takes in a row partly shown at the bottom; the last line of the text
    // caps it.
    const qsizetype last = std::min(control_.text().lineCount() - 1, first + rowsInView() + 1);
    for (qsizetype line = first; line <= last; ++line) {
        const qreal top = lineOrigin(line).y();
        // Rows outside the area to repaint are skipped.
        if (top <= event->rect().bottom() && top + rowHeight >= event->rect().top())
            drawLine(painter, line, selected);
    }
    if (!composing_.isEmpty())
        drawComposition(painter, group);
    const qsizetype caretLine = control_.cursor().line;
    // The caret is drawn only while it is in its shown phase and on a line that was drawn.
    if (hasFocus() && caretShown_ && caretLine >= first && caretLine <= last)
        painter.fillRect(cursorRect(), palette().color(group, QPalette::Text));
    // Drawing may have shaped lines whose exact widths differ from what was known, so the
    // horizontal range is sized again.
    if (layouts_->widthsChanged())
        updateScrollBars();
}

}  // namespace nuvrek::ui
