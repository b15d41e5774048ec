// The Pane's side that takes the user's input.
#include "ui/pane/Pane.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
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

#include "ui/CodePage.h"
#include "ui/RefusedCharacters.h"
#include "ui/TypedKeys.h"
#include "ui/pane/PaneLayoutCache.h"

// What the user does to a pane: keys, the input method, the mouse, the
// clipboard, dragging and dropping.
namespace nuvrek::ui {
namespace {

// The characters either side of the caret an input method is told of.
constexpr qsizetype surroundingLength = 64;

}  // namespace

bool Pane::handlePageKey(const QKeyEvent& event)
{
    using K = QKeySequence;
    const qsizetype page = rowsInView();
    QScrollBar& vertical = *verticalScrollBar();
    if (event.matches(K::MoveToNextPage) || event.matches(K::SelectNextPage)) {
        vertical.setValue(vertical.value() + static_cast<int>(page));
        control_.moveVertically(page, event.matches(K::SelectNextPage) ? Selecting::extend : Selecting::move,
                                *layouts_);
    } else if (event.matches(K::MoveToPreviousPage) || event.matches(K::SelectPreviousPage)) {
        vertical.setValue(vertical.value() - static_cast<int>(page));
        control_.moveVertically(-page, event.matches(K::SelectPreviousPage) ? Selecting::extend : Selecting::move,
                                *layouts_);
    } else {
        return false;
    }
    return true;
}

void Pane::insertPlainText(QStringView text)
{
    control_.insert(heldForInsertion(text.toString()));
}

QString Pane::heldForInsertion(const QString& text)
{
    QString lines = takesDigitsOfEveryScript_ ? withWesternDigits(text) : text;
    lines.replace(QChar::LineSeparator, QLatin1Char('\n'));
    lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    noticeRefused(*this, cursorRect().translated(viewport()->pos()), lines, charset());
    return holdableOnly(lines, charset());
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
    copy();
    control_.deleteSelection();
}

void Pane::paste()
{
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    if (clipboard && clipboard->hasText())
        insertPlainText(clipboard->text());
}

// The other edit keys are the control's: no standard key is both one of
// these and one of them.
bool Pane::handleClipboardKey(const QKeyEvent& event)
{
    using K = QKeySequence;
    if (event.matches(K::Copy))
        copy();
    else if (event.matches(K::Cut))
        cut();
    else if (event.matches(K::Paste))
        paste();
    else if (event.matches(K::SelectAll))
        selectAll();
    else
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
            || key.matches(K::Redo) || isCtrlY(key) || key.matches(K::SelectAll) || key.matches(K::Delete)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void Pane::keyPressEvent(QKeyEvent* event)
{
    // The menu opens by the caret, as for the Menu key.
    if (asksForPopupMenu(*event)) {
        requestPopupMenu(*this, cursorRect().bottomLeft() + viewport()->pos());
        event->accept();
        return;
    }
    const bool plainKey = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    if (plainKey && takesDigitsOfEveryScript_ && withWesternDigits(event->text()) != event->text()) {
        control_.type(withWesternDigits(event->text()));
        event->accept();
        return;
    }
    if (typedTextIsRefused(*event, charset())) {
        // Alt with a letter means nothing; a character the code page has no
        // byte for is named.
        if (!(event->modifiers() & Qt::AltModifier))
            noticeRefused(*this, cursorRect().translated(viewport()->pos()), event->text(), charset());
        event->accept();
        return;
    }
    if (handleClipboardKey(*event) || control_.handleEditKey(*event) || control_.handleMoveKey(*event, *layouts_)
        || handlePageKey(*event)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.front().isPrint()) {
        control_.type(typed);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// Text composed by an input method goes in without what the code page cannot
// hold; what it is still composing shows at the caret meanwhile.
void Pane::inputMethodEvent(QInputMethodEvent* event)
{
    composing_ = event->preeditString();
    const QString held = event->commitString().isEmpty() ? QString() : heldForInsertion(event->commitString());
    if (!held.isEmpty())
        control_.type(held);
    viewport()->update();
    event->accept();
}

// An input method is told of the caret's line from this column on.
qsizetype Pane::surroundingStart() const
{
    return std::max<qsizetype>(0, control_.cursor().column - surroundingLength);
}

QVariant Pane::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const TextPosition anchor = control_.anchor();
    const TextPosition cursor = control_.cursor();
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            return QRect(cursorRect().translated(viewport()->pos()));
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return static_cast<int>(cursor.column - surroundingStart());
        case Qt::ImAnchorPosition:
            return static_cast<int>(
                std::clamp<qsizetype>((anchor.line == cursor.line ? anchor.column : cursor.column) - surroundingStart(),
                                      0, 2 * surroundingLength));
        case Qt::ImSurroundingText:
            return control_.text().line(cursor.line).mid(surroundingStart(), 2 * surroundingLength);
        case Qt::ImCurrentSelection:
            return anchor.line == cursor.line ? selectedText() : QString();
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
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, auto action) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* item = menu.addAction(shortcut.isEmpty() ? text : text + u'\t' + shortcut, this, action);
        item->setEnabled(enabled);
    };
    const bool selected = hasSelection();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    add(QCoreApplication::translate("Pane", "&Undo"), QKeySequence::Undo, control_.canUndo(), [this] { undo(); });
    add(QCoreApplication::translate("Pane", "&Redo"), QKeySequence::Redo, control_.canRedo(), [this] { redo(); });
    menu.addSeparator();
    add(QCoreApplication::translate("Pane", "Cu&t"), QKeySequence::Cut, selected, [this] { cut(); });
    add(QCoreApplication::translate("Pane", "&Copy"), QKeySequence::Copy, selected, [this] { copy(); });
    add(QCoreApplication::translate("Pane", "&Paste"), QKeySequence::Paste, clipboard && clipboard->hasText(),
        [this] { paste(); });
    add(QCoreApplication::translate("Pane", "Delete"), QKeySequence::UnknownKey, selected,
        [this] { control_.deleteSelection(); });
    menu.addSeparator();
    add(QCoreApplication::translate("Pane", "Select All"), QKeySequence::SelectAll,
        control_.text().end() != TextPosition{}, [this] { selectAll(); });
    menu.exec(event->globalPos());
}

bool Pane::isTripleClick(const QMouseEvent& event) const
{
    return lastDoubleClickAt_ >= 0
           && QDateTime::currentMSecsSinceEpoch() - lastDoubleClickAt_
                  < QGuiApplication::styleHints()->mouseDoubleClickInterval()
           && (event.position().toPoint() - lastDoubleClick_).manhattanLength()
                  < QGuiApplication::styleHints()->startDragDistance();
}

void Pane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        setCursorPosition(positionAt(event->position().toPoint()));
        insertPlainText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    // A right click opens the popup menu and moves nothing.
    if (event->button() != Qt::LeftButton)
        return;
    const TextPosition at = positionAt(event->position().toPoint());
    const bool tripleClick = isTripleClick(*event);
    lastDoubleClickAt_ = -1;
    selecting_ = true;
    if (tripleClick)
        control_.chooseLine(at);
    else
        control_.press(at, event->modifiers() & Qt::ShiftModifier ? Selecting::extend : Selecting::move);
}

void Pane::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const TextPosition at = positionAt(event->position().toPoint());
    selecting_ = true;
    lastDoubleClick_ = event->position().toPoint();
    lastDoubleClickAt_ = QDateTime::currentMSecsSinceEpoch();
    control_.chooseWord(at);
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
    control_.extendSelectionTo(positionAt(dragPoint_));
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
    setCursorPosition(positionAt(event->position().toPoint()));
    insertPlainText(event->mimeData()->text());
    event->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
}

}  // namespace nuvrek::ui
