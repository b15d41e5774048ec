// Pane, the program's own multi-line text pane, which lays out only the lines in view.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPalette>
#include <QString>

#include <memory>
#include <vector>

#include "ui/CodePage.h"
#include "ui/pane/PaneControl.h"
#include "ui/pane/PaneLines.h"
#include "ui/pane/PaneText.h"

class QPainter;
class QTextCharFormat;

namespace nuvrek::ui {

class LineLayout;
class PaneLayoutCache;

// A multi-line pane: editable, never wrapping, with both scroll bars, every
// line laid out left to right from the left edge whatever its script (an
// Arabic run keeps its own order inside the line), and Tab moving the focus
// on. Its text is a line list of bytes in its code page: a character that
// code page cannot hold is refused when typed, pasted, dropped or composed.
//
// Only the lines in view are laid out, and of a line of megabytes only the
// part in view is shaped, so that no text makes the pane slow to show,
// scroll or edit.
//
// The widget shows a PaneControl, which holds the text and decides what keys
// and clicks do to it, through a PaneLayoutCache; it keeps the scrolling,
// the caret's blinking, the clipboard, the input method and drag and drop.
class Pane final : public QAbstractScrollArea, private PaneControl::Listener {
    // What screen readers are told reads the caret, the selection and the
    // place under a point as the pane itself does.
    friend class PaneAccessible;

public:
    Pane(Charset charset, QWidget* parent);
    ~Pane() override;

    PaneLines& lines() { return lines_; }
    const PaneLines& lines() const { return lines_; }

    Charset charset() const { return lines_.charset(); }
    void setCharset(Charset charset) { lines_.setCharset(charset); }
    // Whether Arabic-Indic and Persian digits, typed, pasted or composed, go
    // in as the digits 0-9 (a pane of numbers) or are refused as any
    // character the code page cannot hold.
    void setTakesDigitsOfEveryScript(bool takes) { takesDigitsOfEveryScript_ = takes; }

    // The text, a line feed between lines.
    const PaneText& content() const { return control_.text(); }
    QString toPlainText() const { return control_.text().plainText(); }
    // Replaces the text; the cursor goes to its start, the edits made so far
    // can no longer be undone.
    void setPlainText(QStringView text);
    // The same with the text's lines apart (PaneText::setLines()).
    void setPlainLines(std::vector<QString> lines);
    void clear() { setPlainText({}); }
    // Adds `text` at the end, as a program does: no undo step, the cursor
    // and the view stay.
    void appendPlainText(QStringView text) { control_.append(text); }

    TextPosition cursorPosition() const { return control_.cursor(); }
    void setSelection(TextPosition anchor, TextPosition cursor) { control_.setSelection(anchor, cursor); }
    void setCursorPosition(TextPosition at) { setSelection(at, at); }
    void selectAll();
    bool hasSelection() const { return control_.hasSelection(); }
    // The selected characters, a line feed between lines.
    QString selectedText() const { return control_.selectedText(); }
    // Offsets in toPlainText().
    qsizetype selectionStart() const;
    qsizetype selectionEnd() const;
    void select(qsizetype from, qsizetype to);

    // The caret's rectangle before `at`, in the viewport.
    QRect cursorRect(TextPosition at) const;
    QRect cursorRect() const { return cursorRect(control_.cursor()); }
    void ensureCursorVisible();
    qsizetype firstVisibleLine() const;

    // What the user does through keys and menus.
    void insertPlainText(QStringView text);
    void copy() const;
    void cut();
    void paste();
    void undo() { control_.undo(); }
    void redo() { control_.redo(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What the control tells the widget.
    void textChanging(const TextChange& change) override;
    void textChanged(const TextChange& change) override;
    void caretMoved(Selecting selecting) override;
    void selectionSet() override;

    // Typed, pasted, dropped or composed text as it goes in: line separators
    // become line breaks, digits of other scripts digits where the pane
    // takes them, and what the code page cannot hold stays out, with a
    // notice at the caret naming it.
    QString heldForInsertion(const QString& text);
    // Copy, cut, paste and select all: the keys that reach the clipboard.
    bool handleClipboardKey(const QKeyEvent& event);
    // A page up or down scrolls by a page, then moves the caret as far.
    bool handlePageKey(const QKeyEvent& event);
    bool isTripleClick(const QMouseEvent& event) const;

    void updateScrollBars();
    int rowsInView();
    QPointF lineOrigin(qsizetype line) const;
    TextPosition positionAt(QPoint point);
    void restartBlinking();
    void drawLine(QPainter& painter, qsizetype line, const QTextCharFormat& selected);
    void drawComposition(QPainter& painter, QPalette::ColorGroup group) const;
    void offerSelection() const;
    qsizetype surroundingStart() const;

    PaneControl control_;
    // Behind a pointer: laying a line out changes nothing a user of the pane
    // can see, so the const questions of callers and of the input method
    // (where the caret is) may lay out the line they ask about.
    std::unique_ptr<PaneLayoutCache> layouts_;
    PaneLines lines_;
    bool caretShown_ = true;
    // What an input method is composing: shown at the caret, over the text,
    // until it is committed (and only then filtered by the code page).
    QString composing_;

    // The left button is down over the text.
    bool selecting_ = false;
    QPoint lastDoubleClick_;
    qint64 lastDoubleClickAt_ = -1;
    QPoint dragPoint_;
    QBasicTimer blinkTimer_;
    QBasicTimer autoScrollTimer_;
    bool scrollBarsStale_ = true;
    bool takesDigitsOfEveryScript_ = false;
};

}  // namespace nuvrek::ui
