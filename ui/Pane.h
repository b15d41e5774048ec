#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPalette>
#include <QString>

#include <map>
#include <memory>
#include <vector>

#include "ui/PaneLines.h"
#include "ui/pane/EditHistory.h"
#include "ui/pane/PaneText.h"

class QPainter;

namespace nuvrek::ui {

class LineLayout;
class LineShaper;

// A multi-line pane: editable, never wrapping, with both scroll bars, every
// line laid out left to right from the left edge whatever its script (an
// Arabic run keeps its own order inside the line), and Tab moving the focus
// on. Its text is a line list of bytes in its code page: a character that
// code page cannot hold is refused when typed, pasted, dropped or composed.
//
// Only the lines in view are laid out, and of a line of megabytes only the
// part in view is shaped, so that no text makes the pane slow to show,
// scroll or edit.
class Pane final : public QAbstractScrollArea {
public:
    Pane(int charset, QWidget* parent);
    ~Pane() override;

    PaneLines& lines() { return lines_; }
    const PaneLines& lines() const { return lines_; }

    int charset() const { return lines_.charset(); }
    void setCharset(int charset) { lines_.setCharset(charset); }

    // The text, a line feed between lines.
    const PaneText& content() const { return text_; }
    QString toPlainText() const { return text_.plainText(); }
    // Replaces the text; the cursor goes to its start, the edits made so far
    // can no longer be undone.
    void setPlainText(QStringView text);
    void clear() { setPlainText({}); }
    // Adds `text` at the end, as a program does: no undo step, the cursor
    // and the view stay.
    void appendPlainText(QStringView text);

    TextPosition cursorPosition() const { return cursor_; }
    void setSelection(TextPosition anchor, TextPosition cursor);
    void setCursorPosition(TextPosition at) { setSelection(at, at); }
    void selectAll();
    bool hasSelection() const { return anchor_ != cursor_; }
    // The selected characters, a line feed between lines.
    QString selectedText() const;
    // Offsets in toPlainText().
    qsizetype selectionStart() const;
    qsizetype selectionEnd() const;
    void select(qsizetype from, qsizetype to);

    // The caret's rectangle before `at`, in the viewport.
    QRect cursorRect(TextPosition at) const;
    QRect cursorRect() const { return cursorRect(cursor_); }
    void ensureCursorVisible();
    qsizetype firstVisibleLine() const;

    // What the user does through keys and menus.
    void insertPlainText(QStringView text);
    void copy() const;
    void cut();
    void paste();
    void undo();
    void redo();

    // Every pane is editable.
    bool isReadOnly() const { return false; }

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
    enum class SelectBy { characters, words, lines };

    // Every change of the text goes through here: `removed` from..to, then
    // `inserted` put in at `from`; recorded for undo unless it is a
    // program's. Returns the end of what went in.
    TextPosition replace(TextPosition from, TextPosition to, QStringView inserted, bool recorded, bool typed);
    void textChanged(qsizetype firstLine, qsizetype removedLines, qsizetype addedLines);
    void typeText(QStringView text);
    // Pasted or dropped text: line separators become line breaks, what the
    // code page cannot hold stays out.
    QString heldForInsertion(const QString& text) const;
    void deleteSelection();
    void replayHistory(bool undoing);
    bool handleEditKey(QKeyEvent& event);
    bool handleMoveKey(QKeyEvent& event);
    void moveCursor(TextPosition to, bool keepAnchor, bool keepGoal = false);

    LineShaper& shaper() const;
    LineLayout& layoutOf(qsizetype line) const;
    void forgetLayouts() const;
    qreal widest() const;
    void updateScrollBars();
    int rowsInView() const;
    QPointF lineOrigin(qsizetype line) const;
    TextPosition positionAt(QPoint point) const;
    void moveVertically(qsizetype lines, bool keepAnchor);
    void extendSelectionTo(TextPosition at);
    void restartBlinking();
    void drawComposition(QPainter& painter, QPalette::ColorGroup group) const;
    void offerSelection() const;
    qsizetype surroundingStart() const;

    PaneText text_;
    EditHistory history_;
    PaneLines lines_;
    TextPosition anchor_;
    TextPosition cursor_;
    // The x the caret keeps while moving up and down; negative when unset.
    qreal goalX_ = -1;
    bool caretShown_ = true;
    // What an input method is composing: shown at the caret, over the text,
    // until it is committed (and only then filtered by the code page).
    QString composing_;

    SelectBy selectBy_ = SelectBy::characters;
    bool selecting_ = false;
    // The word or line first chosen by a double or triple click.
    TextPosition chosenFrom_;
    TextPosition chosenTo_;
    QPoint lastDoubleClick_;
    qint64 lastDoubleClickAt_ = -1;
    QPoint dragPoint_;
    QBasicTimer blinkTimer_;
    QBasicTimer autoScrollTimer_;

    mutable std::unique_ptr<LineShaper> shaper_;
    mutable std::map<qsizetype, std::unique_ptr<LineLayout>> layouts_;
    mutable qsizetype layoutCharacters_ = 0;
    // Each line's width, exact once laid out, estimated before; negative
    // when not known yet.
    mutable std::vector<float> widths_;
    mutable bool widthsChanged_ = true;
    bool scrollBarsStale_ = true;
    mutable qreal widest_ = 0;
};

}  // namespace nuvrek::ui
