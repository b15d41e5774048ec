/*
 * Turns keys, input-method events, mouse clicks and drags, the clipboard and drops into caret
 * moves and edits of the pane. Every edit goes through replace: typed text is recorded as typed,
 * while pasted or dropped text is first filtered by heldForInsertion, and undo and redo replay
 * history_. Every caret move goes through moveCursor, whose keepAnchor flag decides whether the
 * selection grows. A double or triple click sets selectBy_ and the chosen word or line in
 * chosenFrom_ and chosenTo_, which extendSelectionTo then grows while the mouse drags. An input
 * method is told only of a window of surroundingLength characters either side of the caret, on the
 * caret's line.
 */
#include "ui/Pane.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <tuple>

#include "ui/CodePage.h"
#include "ui/TypedKeys.h"
#include "ui/pane/LineLayout.h"
#include "ui/pane/TextMoves.h"

// What the user does to a pane: keys, the input method, the mouse, the
// clipboard, dragging and dropping.
namespace nuvrek::ui {
namespace {

// The characters either side of the caret an input method is told of.
constexpr qsizetype surroundingLength = 64;

}  // namespace

// The goal x is taken from the caret only when it is unset, so a run of Up or Down through short
// lines comes back to the first x. A move past the first line lands at the start of the text, and
// a move past the last line lands at its end.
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
    // Written back after the move, so the next vertical move starts from the same goal.
    goalX_ = goal;
}

bool Pane::handleMoveKey(QKeyEvent& event)
{
    using K = QKeySequence;
    struct Move {
        K::StandardKey key;
        TextPosition (*target)(const PaneText&, TextPosition);
        bool select;
    };
    // The first entry that matches wins. The Line and Block variants map to the same functions,
    // because a pane line is never wrapped.
    static const Move moves[] = {
        {K::MoveToNextChar, &nextCharacter, false},    {K::MoveToPreviousChar, &previousCharacter, false},
        {K::SelectNextChar, &nextCharacter, true},     {K::SelectPreviousChar, &previousCharacter, true},
        {K::MoveToNextWord, &nextWord, false},         {K::MoveToPreviousWord, &previousWord, false},
        {K::SelectNextWord, &nextWord, true},          {K::SelectPreviousWord, &previousWord, true},
        {K::MoveToStartOfLine, &lineStart, false},     {K::MoveToStartOfBlock, &lineStart, false},
        {K::MoveToEndOfLine, &lineEnd, false},         {K::MoveToEndOfBlock, &lineEnd, false},
        {K::SelectStartOfLine, &lineStart, true},      {K::SelectStartOfBlock, &lineStart, true},
        {K::SelectEndOfLine, &lineEnd, true},          {K::SelectEndOfBlock, &lineEnd, true},
        {K::MoveToStartOfDocument, &textStart, false}, {K::MoveToEndOfDocument, &textEnd, false},
        {K::SelectStartOfDocument, &textStart, true},  {K::SelectEndOfDocument, &textEnd, true},
    };
    for (const Move& move : moves) {
        if (!event.matches(move.key))
            continue;
        // Left or right without Shift ends a selection at its own edge.
        if (hasSelection() && (move.key == K::MoveToNextChar || move.key == K::MoveToPreviousChar))
            moveCursor(move.key == K::MoveToNextChar ? std::max(anchor_, cursor_) : std::min(anchor_, cursor_), false);
        else
            moveCursor(move.target(text_, cursor_), move.select);
        return true;
    }
    // Page keys scroll the view by `page` before the caret moves `page` lines. setValue clamps to
    // the scroll bar's range, so near either end the caret can move further than the view does.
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
        // False lets keyPressEvent try the key as typed text or pass it to the base class.
        return false;
    }
    return true;
}

// Replaces the selection, or inserts at the caret when there is none, then collapses the selection
// to the end of the inserted text.
void Pane::typeText(QStringView text)
{
    const TextPosition end = replace(anchor_, cursor_, text, true, true);
    moveCursor(end, false);
}

// Unlike typeText, the text is filtered first and marked as not typed.
void Pane::insertPlainText(QStringView text)
{
    const QString held = heldForInsertion(text.toString());
    const TextPosition end = replace(anchor_, cursor_, held, true, false);
    moveCursor(end, false);
}

QString Pane::heldForInsertion(const QString& text) const
{
    // These separators are turned into line feeds before filtering, so they still break lines.
    QString lines = text;
    lines.replace(QChar::LineSeparator, QLatin1Char('\n'));
    lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return holdableOnly(lines, charset());
}

// Callers without a selection set anchor_ first, for example to the next character or word, and
// then call this to remove that span.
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
    if (!hasSelection())
        return;
    // The selection is copied before it is removed; after the removal it no longer exists.
    copy();
    deleteSelection();
}

void Pane::paste()
{
    // mimeData can be null. Only the plain-text form is taken.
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
    if (!(undoing ? history_.canUndo() : history_.canRedo()))
        return;
    forgetLayouts();
    const qsizetype before = text_.lineCount();
    const TextPosition at = undoing ? history_.undo(text_) : history_.redo(text_);
    textChanged(0, before, text_.lineCount());
    moveCursor(at, false);
}

// Standard edit keys are matched first. Plain Backspace is tested by key code, and the other
// deletions use their standard sequences.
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
    else if (event.matches(K::InsertParagraphSeparator) || event.matches(K::InsertLineSeparator))
        // Shift+Enter starts a new line like Enter: a pane's lines hold no break.
        typeText(u"\n");
    else if (event.matches(K::Delete)) {
        // With no selection, Delete removes whatever nextCharacter steps over from the caret.
        if (!hasSelection())
            anchor_ = nextCharacter(text_, cursor_);
        deleteSelection();
    } else if (event.key() == Qt::Key_Backspace && !(event.modifiers() & ~Qt::ShiftModifier)) {
        // Only Backspace with no modifier or with Shift lands here; other modifiers fall through
        // to DeleteStartOfWord. Example: "e" followed by a combining accent, caret at column 2:
        // the column goes to 1, so only the accent goes. A surrogate pair before the caret goes
        // back 2 columns.
        if (!hasSelection()) {
            // A mark typed last goes alone, not with its letter.
            const QString& line = text_.line(cursor_.line);
            qsizetype column = cursor_.column;
            if (column > 0)
                column -= column > 1 && line[column - 1].isLowSurrogate() && line[column - 2].isHighSurrogate() ? 2 : 1;
            // The column is unchanged only at column 0, where previousCharacter decides what is
            // removed.
            anchor_ = column == cursor_.column ? previousCharacter(text_, cursor_) : TextPosition{cursor_.line, column};
        }
        deleteSelection();
    } else if (event.matches(K::DeleteEndOfWord)) {
        if (!hasSelection())
            anchor_ = nextWord(text_, cursor_);
        deleteSelection();
    } else if (event.matches(K::DeleteStartOfWord)) {
        if (!hasSelection())
            anchor_ = previousWord(text_, cursor_);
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
        // Text counts as typing only when it is printable and neither Ctrl nor Meta is held, so
        // Ctrl-letter shortcuts of the window still work. Move keys are not claimed here.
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

// The order matters: keys that typesNothing rejects for the code page are swallowed first, then
// come edit keys, move keys and printable text. Anything else goes to the base class.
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
    // Only printable text is typed; control characters such as Tab or Escape reach the base class.
    if (!typed.isEmpty() && typed.front().isPrint()) {
        typeText(typed);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// Text composed by an input method goes in without what the code page cannot
// hold; what it is still composing shows at the caret meanwhile.
void Pane::inputMethodEvent(QInputMethodEvent* event)
{
    // Each event replaces the whole preedit. If filtering leaves the commit empty, nothing is
    // typed, but the preedit still updates.
    composing_ = event->preeditString();
    const QString held = holdableOnly(event->commitString(), charset());
    if (!held.isEmpty())
        typeText(held);
    viewport()->update();
    event->accept();
}

// An input method is told of the caret's line from this column on.
qsizetype Pane::surroundingStart() const
{
    // Example: caret at column 100 gives 36; at column 10 it gives 0.
    return std::max<qsizetype>(0, cursor_.column - surroundingLength);
}

QVariant Pane::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            // cursorRect is in viewport coordinates; the viewport's offset turns it into the
            // pane's own coordinates.
            return QRect(cursorRect().translated(viewport()->pos()));
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            // Relative to the window start: with the caret at column 100, this is 64.
            return static_cast<int>(cursor_.column - surroundingStart());
        case Qt::ImAnchorPosition:
            // An anchor on another line is reported as the caret, meaning no selection. The value
            // is clamped to the window, 0..128. Example: anchor at column 10 and caret at column
            // 100 give 10 - 36 = -26, so 0.
            return static_cast<int>(std::clamp<qsizetype>(
                (anchor_.line == cursor_.line ? anchor_.column : cursor_.column) - surroundingStart(), 0,
                2 * surroundingLength));
        case Qt::ImSurroundingText:
            // At most 128 characters, starting at surroundingStart.
            return text_.line(cursor_.line).mid(surroundingStart(), 2 * surroundingLength);
        case Qt::ImCurrentSelection:
            // A selection across lines is not described to the input method.
            return anchor_.line == cursor_.line ? selectedText() : QString();
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhMultiLine);
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// A pane without a popup menu of the window's offers the edit menu every
// text pane has.
void Pane::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // The shortcut follows a tab in the platform's notation; UnknownKey yields an empty string, so
    // Delete shows no shortcut.
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, auto action) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* item = menu.addAction(shortcut.isEmpty() ? text : text + u'\t' + shortcut, this, action);
        item->setEnabled(enabled);
    };
    const bool selected = hasSelection();
    // May be null; Paste is enabled only when the clipboard holds text.
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    add(QStringLiteral("&Undo"), QKeySequence::Undo, history_.canUndo(), [this] { undo(); });
    add(QStringLiteral("&Redo"), QKeySequence::Redo, history_.canRedo(), [this] { redo(); });
    menu.addSeparator();
    add(QStringLiteral("Cu&t"), QKeySequence::Cut, selected, [this] { cut(); });
    add(QStringLiteral("&Copy"), QKeySequence::Copy, selected, [this] { copy(); });
    add(QStringLiteral("&Paste"), QKeySequence::Paste, clipboard && clipboard->hasText(), [this] { paste(); });
    add(QStringLiteral("Delete"), QKeySequence::UnknownKey, selected, [this] { deleteSelection(); });
    menu.addSeparator();
    // Disabled only when the text is empty, that is, when its end is its start.
    add(QStringLiteral("Select All"), QKeySequence::SelectAll, text_.end() != TextPosition{}, [this] { selectAll(); });
    menu.exec(event->globalPos());
}

// In word or line mode the unit first chosen stays selected. Example: after "bar" in "foo bar baz"
// is chosen (4..7), a drag to column 1 gives anchor 7 and caret 0. A drag to column 9 gives anchor
// 4 and caret 11.
void Pane::extendSelectionTo(TextPosition at)
{
    if (selectBy_ == SelectBy::characters) {
        moveCursor(at, true);
        return;
    }
    TextPosition from = at;
    TextPosition to = at;
    if (selectBy_ == SelectBy::words) {
        std::tie(from, to) = wordAround(text_, at);
    } else {
        from = {at.line, 0};
        // A line runs to the start of the next line, so it includes its break; on the last line it
        // runs to the text's end.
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
    // The X11 primary selection is pasted at the click point, filtered like any paste.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        setCursorPosition(positionAt(event->position().toPoint()));
        insertPlainText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    // A right click opens the popup menu and moves nothing.
    if (event->button() != Qt::LeftButton)
        return;
    const TextPosition at = positionAt(event->position().toPoint());
    // A press counts as a triple click only if it comes within the double-click interval of the
    // last double click and within drag distance of where it was.
    const bool tripleClick = lastDoubleClickAt_ >= 0
                             && QDateTime::currentMSecsSinceEpoch() - lastDoubleClickAt_
                                    < QGuiApplication::styleHints()->mouseDoubleClickInterval()
                             && (event->position().toPoint() - lastDoubleClick_).manhattanLength()
                                    < QGuiApplication::styleHints()->startDragDistance();
    // Reset, so a fourth click starts over as a single click.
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
    // Shift+click extends the existing selection from its anchor.
    moveCursor(at, event->modifiers() & Qt::ShiftModifier);
}

void Pane::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const TextPosition at = positionAt(event->position().toPoint());
    std::tie(chosenFrom_, chosenTo_) = wordAround(text_, at);
    selectBy_ = SelectBy::words;
    selecting_ = true;
    // The time and place are kept for triple-click detection in mousePressEvent.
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
    // A 50 ms timer runs while the pointer is outside the viewport and stops once it is back
    // inside.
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
    // The drag selection ends here and is then offered as the primary selection.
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
    // Only text drags are accepted; any other drag is left unaccepted.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void Pane::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void Pane::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText())
        return;
    // The drop point becomes the caret and the selection is cleared, so the dropped text replaces
    // nothing.
    setCursorPosition(positionAt(event->position().toPoint()));
    insertPlainText(event->mimeData()->text());
    event->acceptProposedAction();
    // Focus follows the drop, so the user can keep typing at the new text.
    setFocus(Qt::MouseFocusReason);
}

}  // namespace nuvrek::ui
