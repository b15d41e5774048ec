// A pane's undo and redo: its edits, runs of typing and of deleting each made one step.
#pragma once

#include <QString>

#include <vector>

#include "ui/pane/PaneText.h"

namespace nuvrek::ui {

// One change of a pane's text: `removed` taken out at `at`, then `inserted`
// put in there (both with line feeds between lines).
struct TextEdit {
    TextPosition at;
    QString removed;
    QString inserted;
};

// How an edit makes undo steps with the edits next to it. A text edit of the
// toolkit's is undone so, and the pane's user expects the same: a run of
// typing goes back at once, a run of Backspace or Delete comes back at once,
// and a paste, a new line or a cut stands alone.
enum class Joining {
    // A character typed, no line break: it joins the typing (or the paste)
    // that it goes on from, wherever the caret went in between.
    typed,
    // A paste or a drop: a step of its own, which typing after it joins
    // unless it ends in a line break.
    inserted,
    // One character that is no line break, taken by Backspace or Delete: it
    // joins the characters so taken right next to it.
    deletedOne,
    // A line break typed or deleted, a selection or a word deleted: a step
    // of its own, which nothing joins.
    alone,
};

// The user's edits of a pane, for undo and redo, joined into steps as
// Joining tells.
class EditHistory {
public:
    void record(TextEdit edit, Joining joining);
    // An edit that is no step (a program's) came between: the next edit
    // joins none before it.
    void stopJoining();
    void clear();

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }

    // What the next undo (or redo) replaces: `present` at `at` goes and
    // `restored` comes back. Valid while the history does not change.
    struct Step {
        TextPosition at;
        QStringView present;
        QStringView restored;
    };
    Step nextUndo() const;
    Step nextRedo() const;
    // Room for a step to move from one list to the other, made before the
    // text changes, so that stepUndone() and stepRedone() cannot fail.
    void makeRoomToReplay();
    // The next step was applied to the text: it moves to the other list.
    void stepUndone() { moveStep(done_, undone_); }
    void stepRedone() { moveStep(undone_, done_); }

    // Applies the reverse of the last edit to `text` and returns where the
    // cursor goes; nothing when there is nothing to undo.
    TextPosition undo(PaneText& text) { return replay(text, done_, undone_, true); }
    TextPosition redo(PaneText& text) { return replay(text, undone_, done_, false); }

private:
    // A step and what may join it.
    struct Recorded {
        TextEdit edit;
        bool takesTyping = false;
        bool takesDeleting = false;
    };
    // Whether `edit` joined the last step.
    bool joinedTheLast(const TextEdit& edit, Joining joining);
    TextPosition replay(PaneText& text, std::vector<Recorded>& from, std::vector<Recorded>& to, bool backwards);
    void moveStep(std::vector<Recorded>& from, std::vector<Recorded>& to);

    std::vector<Recorded> done_;
    std::vector<Recorded> undone_;
    bool joining_ = true;
};

}  // namespace nuvrek::ui
