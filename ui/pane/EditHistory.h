// A pane's undo and redo: its edits, typed characters run together into one step.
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

// The user's edits of a pane, for undo and redo. Characters typed one after
// the other are one step, as a word typed is undone at once.
class EditHistory {
public:
    // `typed` marks an edit that may join the one before it.
    void record(TextEdit edit, bool typed);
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
    TextPosition replay(PaneText& text, std::vector<TextEdit>& from, std::vector<TextEdit>& to, bool backwards);
    void moveStep(std::vector<TextEdit>& from, std::vector<TextEdit>& to);

    std::vector<TextEdit> done_;
    std::vector<TextEdit> undone_;
    bool lastTyped_ = false;
};

}  // namespace nuvrek::ui
