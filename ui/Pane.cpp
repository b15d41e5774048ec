#include "ui/Pane.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/CodePage.h"
#include "ui/TypedKeys.h"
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
// Enough characters around a position to hold any real grapheme or word.
constexpr qsizetype lookAround = 64;

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

// The caret column after the grapheme starting at `column`.
qsizetype nextGraphemeEnd(const QString& line, qsizetype column)
{
    const QString window = line.mid(column, lookAround);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    const qsizetype next = finder.toNextBoundary();
    return column + (next > 0 ? next : window.size());
}

qsizetype previousGraphemeStart(const QString& line, qsizetype column)
{
    const qsizetype from = std::max<qsizetype>(0, column - lookAround);
    const QString window = line.mid(from, column - from);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.toEnd();
    const qsizetype previous = finder.toPreviousBoundary();
    return from + (previous >= 0 ? previous : 0);
}

}  // namespace

Pane::Pane(int charset, QWidget* parent) : QAbstractScrollArea(parent), lines_(*this, charset), widths_(1, -1.0F)
{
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

LineShaper& Pane::shaper() const
{
    if (!shaper_)
        shaper_ = std::make_unique<LineShaper>(font());
    return *shaper_;
}

LineLayout& Pane::layoutOf(qsizetype line) const
{
    if (const auto known = layouts_.find(line); known != layouts_.end())
        return *known->second;
    if (layouts_.size() >= keptLayouts || layoutCharacters_ > keptLayoutCharacters)
        forgetLayouts();
    layoutCharacters_ += text_.line(line).size();
    auto layout = shaper().layOut(text_.line(line));
    const auto width = static_cast<float>(layout->width());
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

int Pane::rowsInView() const
{
    const qreal rows = (viewport()->height() - 2 * margin) / shaper().rowHeight();
    return std::max(1, static_cast<int>(rows));
}

void Pane::updateScrollBars()
{
    scrollBarsStale_ = false;
    const qsizetype lastTop = std::max<qsizetype>(0, text_.lineCount() - rowsInView());
    verticalScrollBar()->setRange(0, static_cast<int>(std::min<qsizetype>(lastTop, std::numeric_limits<int>::max())));
    verticalScrollBar()->setPageStep(rowsInView());
    verticalScrollBar()->setSingleStep(1);
    const qreal needed = std::ceil(widest()) + 2 * margin + 1 - viewport()->width();
    const qreal most = std::numeric_limits<int>::max();
    horizontalScrollBar()->setRange(0, static_cast<int>(std::clamp<qreal>(needed, 0, most)));
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
}

qsizetype Pane::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

QPointF Pane::lineOrigin(qsizetype line) const
{
    const qreal y = margin + static_cast<qreal>(line - firstVisibleLine()) * shaper().rowHeight();
    return {static_cast<qreal>(margin - horizontalScrollBar()->value()), y};
}

// ---- the text ------------------------------------------------------------

void Pane::textChanged(qsizetype firstLine, qsizetype removedLines, qsizetype addedLines)
{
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
    from = text_.clamp(from);
    to = text_.clamp(to);
    if (to < from)
        std::swap(from, to);
    forgetLayouts();  // lets the text change its lines in place
    // Room for the lines' widths first: a text that fits in memory must not
    // leave them out of step with its lines. (A removal and an insertion
    // each fail, if at all, before they change anything.)
    widths_.reserve(widths_.size() + static_cast<std::size_t>(PaneText::endAfter(from, inserted).line - from.line));
    if (recorded)
        history_.record({from, text_.text(from, to), inserted.toString()}, typed);
    text_.remove(from, to);
    const TextPosition end = text_.insert(from, inserted);
    textChanged(from.line, to.line - from.line + 1, end.line - from.line + 1);
    return end;
}

void Pane::setPlainText(QStringView text)
{
    forgetLayouts();
    const qsizetype before = text_.lineCount();
    text_.setText(text);
    history_.clear();
    anchor_ = cursor_ = {};
    goalX_ = -1;
    textChanged(0, before, text_.lineCount());
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void Pane::appendPlainText(QStringView text)
{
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
    const qreal goal = goalX_;
    cursor_ = text_.clamp(to);
    if (!keepAnchor)
        anchor_ = cursor_;
    goalX_ = keepGoal ? goal : -1;
    restartBlinking();
    ensureCursorVisible();
    viewport()->update();
    if (keepAnchor)
        offerSelection();
}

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
    updateScrollBars();
    QScrollBar& horizontal = *horizontalScrollBar();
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
    const auto row = static_cast<qsizetype>(std::floor((point.y() - margin) / shaper().rowHeight()));
    const qsizetype line = std::clamp<qsizetype>(firstVisibleLine() + row, 0, text_.lineCount() - 1);
    const qreal x = point.x() - lineOrigin(line).x();
    return {line, layoutOf(line).columnAt(x)};
}

// ---- moving --------------------------------------------------------------

TextPosition Pane::nextCharacter(TextPosition at) const
{
    const QString& line = text_.line(at.line);
    if (at.column >= line.size())
        return at.line + 1 < text_.lineCount() ? TextPosition{at.line + 1, 0} : at;
    return {at.line, nextGraphemeEnd(line, at.column)};
}

TextPosition Pane::previousCharacter(TextPosition at) const
{
    if (at.column == 0)
        return at.line > 0 ? TextPosition{at.line - 1, text_.line(at.line - 1).size()} : at;
    return {at.line, previousGraphemeStart(text_.line(at.line), at.column)};
}

TextPosition Pane::nextWord(TextPosition at) const
{
    const QString& line = text_.line(at.line);
    if (at.column >= line.size())
        return nextCharacter(at);
    qsizetype i = at.column;
    if (isWordCharacter(line[i]))
        while (i < line.size() && isWordCharacter(line[i]))
            ++i;
    else if (!line[i].isSpace())
        ++i;
    while (i < line.size() && line[i].isSpace())
        ++i;
    return {at.line, i};
}

TextPosition Pane::previousWord(TextPosition at) const
{
    if (at.column == 0)
        return previousCharacter(at);
    const QString& line = text_.line(at.line);
    qsizetype i = at.column;
    while (i > 0 && line[i - 1].isSpace())
        --i;
    if (i > 0 && isWordCharacter(line[i - 1]))
        while (i > 0 && isWordCharacter(line[i - 1]))
            --i;
    else if (i > 0)
        --i;
    return {at.line, i};
}

std::pair<TextPosition, TextPosition> Pane::wordAround(TextPosition at) const
{
    const QString& line = text_.line(at.line);
    if (line.isEmpty())
        return {at, at};
    qsizetype from = std::min(at.column, line.size() - 1);
    if (!isWordCharacter(line[from]) && from > 0 && isWordCharacter(line[from - 1]))
        --from;
    if (!isWordCharacter(line[from]))
        return {{at.line, from}, {at.line, nextGraphemeEnd(line, from)}};
    qsizetype to = from;
    while (from > 0 && isWordCharacter(line[from - 1]))
        --from;
    while (to < line.size() && isWordCharacter(line[to]))
        ++to;
    return {{at.line, from}, {at.line, to}};
}

TextPosition Pane::lineStart(TextPosition at) const
{
    return {at.line, 0};
}

TextPosition Pane::lineEnd(TextPosition at) const
{
    return {at.line, text_.line(at.line).size()};
}

TextPosition Pane::textStart(TextPosition) const
{
    return {};
}

TextPosition Pane::textEnd(TextPosition) const
{
    return text_.end();
}

void Pane::moveVertically(qsizetype lines, bool keepAnchor)
{
    if (goalX_ < 0)
        goalX_ = layoutOf(cursor_.line).xOf(cursor_.column);
    const qreal goal = goalX_;
    const qsizetype line = cursor_.line + lines;
    if (line < 0)
        moveCursor({}, keepAnchor, true);
    else if (line >= text_.lineCount())
        moveCursor(text_.end(), keepAnchor, true);
    else
        moveCursor({line, layoutOf(line).columnAt(goal)}, keepAnchor, true);
    goalX_ = goal;
}

bool Pane::handleMoveKey(QKeyEvent& event)
{
    using K = QKeySequence;
    struct Move {
        K::StandardKey key;
        TextPosition (Pane::*target)(TextPosition) const;
        bool select;
    };
    static const Move moves[] = {
        {K::MoveToNextChar, &Pane::nextCharacter, false},    {K::MoveToPreviousChar, &Pane::previousCharacter, false},
        {K::SelectNextChar, &Pane::nextCharacter, true},     {K::SelectPreviousChar, &Pane::previousCharacter, true},
        {K::MoveToNextWord, &Pane::nextWord, false},         {K::MoveToPreviousWord, &Pane::previousWord, false},
        {K::SelectNextWord, &Pane::nextWord, true},          {K::SelectPreviousWord, &Pane::previousWord, true},
        {K::MoveToStartOfLine, &Pane::lineStart, false},     {K::MoveToStartOfBlock, &Pane::lineStart, false},
        {K::MoveToEndOfLine, &Pane::lineEnd, false},         {K::MoveToEndOfBlock, &Pane::lineEnd, false},
        {K::SelectStartOfLine, &Pane::lineStart, true},      {K::SelectStartOfBlock, &Pane::lineStart, true},
        {K::SelectEndOfLine, &Pane::lineEnd, true},          {K::SelectEndOfBlock, &Pane::lineEnd, true},
        {K::MoveToStartOfDocument, &Pane::textStart, false}, {K::MoveToEndOfDocument, &Pane::textEnd, false},
        {K::SelectStartOfDocument, &Pane::textStart, true},  {K::SelectEndOfDocument, &Pane::textEnd, true},
    };
    for (const Move& move : moves) {
        if (!event.matches(move.key))
            continue;
        // Left or right without Shift ends a selection at its own edge.
        if (hasSelection() && (move.key == K::MoveToNextChar || move.key == K::MoveToPreviousChar))
            moveCursor(move.key == K::MoveToNextChar ? std::max(anchor_, cursor_) : std::min(anchor_, cursor_), false);
        else
            moveCursor((this->*move.target)(cursor_), move.select);
        return true;
    }
    const qsizetype page = rowsInView();
    QScrollBar& vertical = *verticalScrollBar();
    if (event.matches(K::MoveToNextLine) || event.matches(K::SelectNextLine)) {
        moveVertically(1, event.matches(K::SelectNextLine));
    } else if (event.matches(K::MoveToPreviousLine) || event.matches(K::SelectPreviousLine)) {
        moveVertically(-1, event.matches(K::SelectPreviousLine));
    } else if (event.matches(K::MoveToNextPage) || event.matches(K::SelectNextPage)) {
        vertical.setValue(vertical.value() + static_cast<int>(page));
        moveVertically(page, event.matches(K::SelectNextPage));
    } else if (event.matches(K::MoveToPreviousPage) || event.matches(K::SelectPreviousPage)) {
        vertical.setValue(vertical.value() - static_cast<int>(page));
        moveVertically(-page, event.matches(K::SelectPreviousPage));
    } else {
        return false;
    }
    return true;
}

// ---- editing -------------------------------------------------------------

void Pane::typeText(QStringView text)
{
    if (readOnly_)
        return;
    const TextPosition end = replace(anchor_, cursor_, text, true, true);
    moveCursor(end, false);
}

void Pane::insertPlainText(QStringView text)
{
    if (readOnly_)
        return;
    const QString held = heldForInsertion(text.toString());
    const TextPosition end = replace(anchor_, cursor_, held, true, false);
    moveCursor(end, false);
}

QString Pane::heldForInsertion(const QString& text) const
{
    QString lines = text;
    lines.replace(QChar::LineSeparator, QLatin1Char('\n'));
    lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return holdableOnly(lines, charset());
}

void Pane::deleteSelection()
{
    if (!hasSelection())
        return;
    const TextPosition at = replace(anchor_, cursor_, {}, true, false);
    moveCursor(at, false);
}

// Copied or dragged, a selection is plain text alone, a line feed between its
// lines: the rich forms a toolkit would add carry nothing a pane holds.
void Pane::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void Pane::cut()
{
    if (readOnly_ || !hasSelection())
        return;
    copy();
    deleteSelection();
}

void Pane::paste()
{
    if (readOnly_)
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasText())
        insertPlainText(data->text());
}

void Pane::undo()
{
    replayHistory(true);
}

void Pane::redo()
{
    replayHistory(false);
}

void Pane::replayHistory(bool undoing)
{
    if (readOnly_ || !(undoing ? history_.canUndo() : history_.canRedo()))
        return;
    forgetLayouts();
    const qsizetype before = text_.lineCount();
    const TextPosition at = undoing ? history_.undo(text_) : history_.redo(text_);
    textChanged(0, before, text_.lineCount());
    moveCursor(at, false);
}

bool Pane::handleEditKey(QKeyEvent& event)
{
    using K = QKeySequence;
    if (event.matches(K::Copy))
        copy();
    else if (event.matches(K::Cut))
        cut();
    else if (event.matches(K::Paste))
        paste();
    else if (event.matches(K::Undo))
        undo();
    else if (event.matches(K::Redo))
        redo();
    else if (event.matches(K::SelectAll))
        selectAll();
    else if (readOnly_)
        return false;
    else if (event.matches(K::InsertParagraphSeparator) || event.matches(K::InsertLineSeparator))
        // Shift+Enter starts a new line like Enter: a pane's lines hold no break.
        typeText(u"\n");
    else if (event.matches(K::Delete)) {
        if (!hasSelection())
            anchor_ = nextCharacter(cursor_);
        deleteSelection();
    } else if (event.key() == Qt::Key_Backspace && !(event.modifiers() & ~Qt::ShiftModifier)) {
        if (!hasSelection()) {
            // A mark typed last goes alone, not with its letter.
            const QString& line = text_.line(cursor_.line);
            qsizetype column = cursor_.column;
            if (column > 0)
                column -= column > 1 && line[column - 1].isLowSurrogate() && line[column - 2].isHighSurrogate() ? 2 : 1;
            anchor_ = column == cursor_.column ? previousCharacter(cursor_) : TextPosition{cursor_.line, column};
        }
        deleteSelection();
    } else if (event.matches(K::DeleteEndOfWord)) {
        if (!hasSelection())
            anchor_ = nextWord(cursor_);
        deleteSelection();
    } else if (event.matches(K::DeleteStartOfWord)) {
        if (!hasSelection())
            anchor_ = previousWord(cursor_);
        deleteSelection();
    } else
        return false;
    return true;
}

bool Pane::event(QEvent* event)
{
    // The pane's own keys go to it before any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto& key = static_cast<QKeyEvent&>(*event);
        const bool typing = !key.text().isEmpty() && key.text().front().isPrint()
                            && !(key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        using K = QKeySequence;
        if (typing || key.matches(K::Copy) || key.matches(K::Paste) || key.matches(K::Cut) || key.matches(K::Undo)
            || key.matches(K::Redo) || key.matches(K::SelectAll) || key.matches(K::Delete)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void Pane::keyPressEvent(QKeyEvent* event)
{
    if (typesNothing(*event, charset())) {
        event->accept();
        return;
    }
    if (handleEditKey(*event) || handleMoveKey(*event)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (!readOnly_ && !typed.isEmpty() && typed.front().isPrint()) {
        typeText(typed);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// Text composed by an input method goes in without what the code page cannot hold.
void Pane::inputMethodEvent(QInputMethodEvent* event)
{
    const QString held = holdableOnly(event->commitString(), charset());
    if (!held.isEmpty())
        typeText(held);
    event->accept();
}

QVariant Pane::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            return QRect(cursorRect().translated(viewport()->pos()));
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return static_cast<int>(std::min<qsizetype>(cursor_.column, lookAround));
        case Qt::ImAnchorPosition:
            return static_cast<int>(std::clamp<qsizetype>(
                anchor_.line == cursor_.line
                    ? anchor_.column - cursor_.column + std::min<qsizetype>(cursor_.column, lookAround)
                    : std::min<qsizetype>(cursor_.column, lookAround),
                0, 2 * lookAround));
        case Qt::ImSurroundingText: {
            const QString& line = text_.line(cursor_.line);
            const qsizetype from = std::max<qsizetype>(0, cursor_.column - lookAround);
            return line.mid(from, 2 * lookAround);
        }
        case Qt::ImCurrentSelection:
            return anchor_.line == cursor_.line ? selectedText() : QString();
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhMultiLine);
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// ---- the mouse -----------------------------------------------------------

// A pane without a popup menu of the window's offers the edit menu every
// text pane has.
void Pane::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, auto action) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* item = menu.addAction(shortcut.isEmpty() ? text : text + u'\t' + shortcut, this, action);
        item->setEnabled(enabled);
    };
    const bool editable = !readOnly_;
    const bool selected = hasSelection();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    add(QStringLiteral("&Undo"), QKeySequence::Undo, editable && history_.canUndo(), [this] { undo(); });
    add(QStringLiteral("&Redo"), QKeySequence::Redo, editable && history_.canRedo(), [this] { redo(); });
    menu.addSeparator();
    add(QStringLiteral("Cu&t"), QKeySequence::Cut, editable && selected, [this] { cut(); });
    add(QStringLiteral("&Copy"), QKeySequence::Copy, selected, [this] { copy(); });
    add(QStringLiteral("&Paste"), QKeySequence::Paste, editable && clipboard && clipboard->hasText(),
        [this] { paste(); });
    add(QStringLiteral("Delete"), QKeySequence::UnknownKey, editable && selected, [this] { deleteSelection(); });
    menu.addSeparator();
    add(QStringLiteral("Select All"), QKeySequence::SelectAll, text_.end() != TextPosition{}, [this] { selectAll(); });
    menu.exec(event->globalPos());
}

void Pane::extendSelectionTo(TextPosition at)
{
    if (selectBy_ == SelectBy::characters) {
        moveCursor(at, true);
        return;
    }
    TextPosition from = at;
    TextPosition to = at;
    if (selectBy_ == SelectBy::words) {
        std::tie(from, to) = wordAround(at);
    } else {
        from = {at.line, 0};
        to = at.line + 1 < text_.lineCount() ? TextPosition{at.line + 1, 0} : text_.end();
    }
    if (at < chosenFrom_) {
        anchor_ = chosenTo_;
        moveCursor(from, true);
    } else {
        anchor_ = chosenFrom_;
        moveCursor(std::max(to, chosenTo_), true);
    }
}

void Pane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (readOnly_)
            return;
        setCursorPosition(positionAt(event->position().toPoint()));
        insertPlainText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    // A right click opens the popup menu and moves nothing.
    if (event->button() != Qt::LeftButton)
        return;
    const TextPosition at = positionAt(event->position().toPoint());
    const bool tripleClick = lastDoubleClickAt_ >= 0
                             && QDateTime::currentMSecsSinceEpoch() - lastDoubleClickAt_
                                    < QGuiApplication::styleHints()->mouseDoubleClickInterval()
                             && (event->position().toPoint() - lastDoubleClick_).manhattanLength()
                                    < QGuiApplication::styleHints()->startDragDistance();
    lastDoubleClickAt_ = -1;
    selecting_ = true;
    if (tripleClick) {
        selectBy_ = SelectBy::lines;
        chosenFrom_ = {at.line, 0};
        chosenTo_ = at.line + 1 < text_.lineCount() ? TextPosition{at.line + 1, 0} : text_.end();
        anchor_ = chosenFrom_;
        moveCursor(chosenTo_, true);
        return;
    }
    selectBy_ = SelectBy::characters;
    moveCursor(at, event->modifiers() & Qt::ShiftModifier);
}

void Pane::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const TextPosition at = positionAt(event->position().toPoint());
    std::tie(chosenFrom_, chosenTo_) = wordAround(at);
    selectBy_ = SelectBy::words;
    selecting_ = true;
    lastDoubleClick_ = event->position().toPoint();
    lastDoubleClickAt_ = QDateTime::currentMSecsSinceEpoch();
    anchor_ = chosenFrom_;
    moveCursor(chosenTo_, true);
}

void Pane::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    dragPoint_ = event->position().toPoint();
    if (viewport()->rect().contains(dragPoint_))
        autoScrollTimer_.stop();
    else if (!autoScrollTimer_.isActive())
        autoScrollTimer_.start(50, this);
    extendSelectionTo(positionAt(dragPoint_));
}

void Pane::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    selecting_ = false;
    autoScrollTimer_.stop();
    offerSelection();
}

// Under X11 a selection is offered to the middle button of every program.
void Pane::offerSelection() const
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (hasSelection() && clipboard.supportsSelection())
        clipboard.setText(selectedText(), QClipboard::Selection);
}

void Pane::dragEnterEvent(QDragEnterEvent* event)
{
    if (!readOnly_ && event->mimeData()->hasText())
        event->acceptProposedAction();
}

void Pane::dragMoveEvent(QDragMoveEvent* event)
{
    if (!readOnly_ && event->mimeData()->hasText())
        event->acceptProposedAction();
}

void Pane::dropEvent(QDropEvent* event)
{
    if (readOnly_ || !event->mimeData()->hasText())
        return;
    setCursorPosition(positionAt(event->position().toPoint()));
    insertPlainText(event->mimeData()->text());
    event->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
}

// ---- showing -------------------------------------------------------------

void Pane::restartBlinking()
{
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
        viewport()->update(cursorRect().adjusted(-1, 0, 1, 0));
        return;
    }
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

void Pane::focusOutEvent(QFocusEvent* event)
{
    blinkTimer_.stop();
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

void Pane::changeEvent(QEvent* event)
{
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

void Pane::scrollContentsBy(int, int)
{
    viewport()->update();
}

void Pane::paintEvent(QPaintEvent* event)
{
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
    const qreal left = horizontalScrollBar()->value() - margin;
    const qreal right = left + viewport()->width();
    const qsizetype first = firstVisibleLine();
    const qsizetype last = std::min(text_.lineCount() - 1, first + rowsInView() + 1);
    for (qsizetype line = first; line <= last; ++line) {
        const QPointF origin = lineOrigin(line);
        if (origin.y() > event->rect().bottom() || origin.y() + rowHeight < event->rect().top())
            continue;
        const LineLayout& layout = layoutOf(line);
        qsizetype selectionStart = 0;
        qsizetype selectionEnd = 0;
        if (from.line <= line && line <= to.line) {
            selectionStart = line == from.line ? from.column : 0;
            selectionEnd = line == to.line ? to.column : std::numeric_limits<qsizetype>::max();
        }
        layout.draw(painter, origin, left, right, selectionStart, selectionEnd, selected);
        // A selected line break shows as a space after the line.
        if (from.line <= line && line < to.line)
            painter.fillRect(QRectF(origin.x() + layout.width(), origin.y(), shaper().advance(u' '), rowHeight),
                             selected.background());
    }
    if (hasFocus() && caretShown_ && !readOnly_ && cursor_.line >= first && cursor_.line <= last)
        painter.fillRect(cursorRect(), palette().color(group, QPalette::Text));
    if (widthsChanged_)
        updateScrollBars();
}

}  // namespace nuvrek::ui
