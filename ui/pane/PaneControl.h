// What a key, a click or a command does to a pane's text, caret and selection.
#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <utility>

#include "ui/pane/EditHistory.h"
#include "ui/pane/PaneText.h"

class QKeyEvent;

namespace nuvrek::ui {

class PaneLayoutCache;

// Ctrl+Y, which redoes as the platform's own redo key does.
bool isCtrlY(const QKeyEvent& event);

// Whether a change of the text is the user's, kept for undo, or a program's.
enum class Recording { recorded, program };
// Whether inserted text was typed, and so may join the typing before it in
// one undo step, or pasted, dropped or given whole (which typing after it
// may join).
enum class Typing { typed, inserted };
// Whether a move of the caret keeps the anchor, and so extends the selection.
enum class Selecting { move, extend };
// Whether a move of the caret keeps the x it goes back to on other lines.
enum class GoalX { forget, keep };
enum class Replay { undo, redo };

// The editing side of a pane, with no widget: its text and edit history, the
// caret and the anchor of the selection, how a drag selects (by characters,
// words or lines) and the x the caret keeps while moving up and down.
// Whoever shows it is told of each change of the text and of each move of
// the caret; the x of a column comes from the layout cache it is given.
class PaneControl {
public:
    // What the control tells whoever shows it.
    class Listener {
    public:
        // Before the text changes as `change` tells, the lines as they were:
        // what needs room for the lines to come makes it now, so that it cannot
        // fail once the text changed.
        virtual void textChanging(const TextChange& change) = 0;
        // After it changed. When the change failed half way, after taking
        // out what it replaces, `change` tells that alone.
        virtual void textChanged(const TextChange& change) = 0;
        // The caret moved as the user moves it: it is to be shown.
        virtual void caretMoved(Selecting selecting) = 0;
        // The selection was set as a program sets it.
        virtual void selectionSet() = 0;

    protected:
        ~Listener() = default;
    };

    explicit PaneControl(Listener& listener) : listener_(listener) {}

    const PaneText& text() const { return text_; }
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    TextPosition anchor() const { return anchor_; }
    TextPosition cursor() const { return cursor_; }
    bool hasSelection() const { return anchor_ != cursor_; }
    TextPosition selectionFrom() const { return std::min(anchor_, cursor_); }
    TextPosition selectionTo() const { return std::max(anchor_, cursor_); }
    QString selectedText() const { return text_.text(anchor_, cursor_); }

    // Replaces the text; the caret goes to its start and the edits made so
    // far can no longer be undone.
    void setText(QStringView text);
    // The same with the text's lines apart, as PaneText::setLines() takes them.
    void setLines(std::vector<QString> lines);
    // Adds `text` at the end as a program does: no undo step, the caret stays.
    void append(QStringView text);

    void setSelection(TextPosition anchor, TextPosition cursor);
    void selectAll() { setSelection({}, text_.end()); }
    void moveCursor(TextPosition to, Selecting selecting, GoalX goal = GoalX::forget);
    // Up or down by `lines`, at the x the caret keeps.
    void moveVertically(qsizetype lines, Selecting selecting, PaneLayoutCache& layouts);

    // Puts `text` in place of the selection, the caret after it.
    void type(QStringView text) { putInSelection(text, Typing::typed); }
    void insert(QStringView text) { putInSelection(text, Typing::inserted); }
    void deleteSelection();
    void undo() { replayHistory(Replay::undo); }
    void redo() { replayHistory(Replay::redo); }

    // Undo, redo, a new line and the deleting keys; false for any other key.
    bool handleEditKey(const QKeyEvent& event);
    // The caret's moves by characters, words, lines, to either end of a line
    // or of the text, with Shift extending the selection; false for any
    // other key (a page up or down scrolls first, which the widget does).
    bool handleMoveKey(const QKeyEvent& event, PaneLayoutCache& layouts);

    // A press of the button at `at`: the caret goes there, and a drag from
    // it selects by characters.
    void press(TextPosition at, Selecting selecting);
    // A double click chooses the word at `at`, a triple click its line; a
    // drag from either extends the selection by words or by lines.
    void chooseWord(TextPosition at);
    void chooseLine(TextPosition at);
    // The drag reached `at`.
    void extendSelectionTo(TextPosition at);

private:
    enum class SelectBy { characters, words, lines };

    // Every change of the text goes through here: from..to removed, then
    // `inserted` put in at `from`. Returns the end of what went in.
    TextPosition replace(TextPosition from, TextPosition to, QStringView inserted, Recording recording,
                         Joining joining);
    void putInSelection(QStringView text, Typing typing);
    void removeSelection(Joining joining);
    void replayHistory(Replay replay);
    // The word or the line around `at` (its break included), as a double or
    // a triple click chooses it and a drag from there extends it.
    std::pair<TextPosition, TextPosition> unitAround(TextPosition at, SelectBy by) const;
    void choose(TextPosition at, SelectBy by);

    Listener& listener_;
    PaneText text_;
    EditHistory history_;
    TextPosition anchor_;
    TextPosition cursor_;
    // Negative when unset.
    qreal goalX_ = -1;
    SelectBy selectBy_ = SelectBy::characters;
    // The word or line first chosen by a double or triple click.
    TextPosition chosenFrom_;
    TextPosition chosenTo_;
};

}  // namespace nuvrek::ui
