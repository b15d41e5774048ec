// PaneAccessible: a pane as screen readers and braille displays see it, and what a pane tells them.
#pragma once

#include <QAccessibleWidget>
#include <QString>

#include <optional>
#include <utility>

#include "ui/pane/PaneLineStarts.h"
#include "ui/pane/PaneText.h"

namespace nuvrek::ui {

class Pane;

// A pane seen through the toolkit's accessibility: a multi-line editable
// text with its caret and selection, read and edited as a text edit is.
//
// Offsets are in UTF-16 units of the text the pane shows (a pane holds its
// code page's characters already turned into text, each one unit), and a
// line break counts as one character, "\n", whatever broke the line when it
// went in: offset 0 up to characterCount() runs over the same characters as
// the pane's plain text, as in the toolkit's own multi-line edit.
//
// A question costs what its answer holds, not what the pane holds: an
// offset becomes a line and a column by a binary search over the lines'
// starts, a range of text is copied alone, and a word or a sentence is
// looked for within `lookAround` units either side of the offset, so that a
// line of megabytes is read as fast as a short one. A word longer than that
// is given in pieces.
//
// Edits go through the pane's own edit path: what its code page cannot hold
// stays out and each edit is one undo step. A disabled pane refuses them.
class PaneAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    static constexpr qsizetype lookAround = 1024;

    explicit PaneAccessible(Pane& pane);
    ~PaneAccessible() override;
    PaneAccessible(const PaneAccessible&) = delete;
    PaneAccessible& operator=(const PaneAccessible&) = delete;

    // The interface kept for `pane`; none while nothing asked for one.
    static PaneAccessible* existingFor(const Pane& pane);

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    // What the pane tells its readers, from the places its text, caret and
    // selection change.
    void textChanging(const TextChange& change);
    void textChanged(const TextChange& change);
    void caretMoved();

private:
    Pane& pane() const;
    const PaneText& paneText() const;
    // The offsets [start, end) of the piece of `type` holding `offset`.
    std::optional<std::pair<qsizetype, qsizetype>> pieceAt(qsizetype offset, QAccessible::TextBoundaryType type) const;
    QString answer(std::optional<std::pair<qsizetype, qsizetype>> piece, int* startOffset, int* endOffset) const;
    void edit(qsizetype from, qsizetype to, const QString& text);

    PaneLineStarts starts_;
    // Offsets of the change being made, taken before the text changes.
    qsizetype changeAt_ = 0;
    qsizetype removedLength_ = 0;
    // The caret and selection readers were last told of.
    qsizetype toldCursor_ = 0;
    qsizetype toldSelectionFrom_ = 0;
    qsizetype toldSelectionTo_ = 0;
};

// Lets the toolkit make a PaneAccessible for each pane it is asked about.
// Once a program is enough; later calls do nothing.
void installPaneAccessibility();

// What a pane tells its readers: each does nothing while no reader listens
// and nothing asked about the pane.
void paneTextChanging(Pane& pane, const TextChange& change);
void paneTextChanged(Pane& pane, const TextChange& change);
void paneCaretMoved(Pane& pane);

}  // namespace nuvrek::ui
