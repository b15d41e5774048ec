// The keys, clicks and commands that edit a pane's text and move its caret and selection.
#include "ui/pane/PaneControl.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <tuple>
#include <utility>

#include "ui/pane/LineLayout.h"
#include "ui/pane/PaneLayoutCache.h"
#include "ui/pane/TextMoves.h"

namespace nuvrek::ui {
namespace {

using Edge = TextPosition (*)(const PaneText&, TextPosition);

// Where Backspace deletes back to: one code point, so that a mark typed last
// goes alone, not with its letter.
TextPosition previousCodePoint(const PaneText& text, TextPosition at)
{
    // Steps back one UTF-16 unit, or two when the unit before the caret is the low half of a
    // surrogate pair. For example, in "a" followed by an emoji (units a, high, low), column 3 goes
    // to column 1. A combining mark is a code point of its own, so only it goes.
    const QString& line = text.line(at.line);
    qsizetype column = at.column;
    if (column > 0)
        column -= column > 1 && line[column - 1].isLowSurrogate() && line[column - 2].isHighSurrogate() ? 2 : 1;
    // Column 0 leaves the column unchanged, so moving back across the line start is left to
    // previousCharacter.
    return column == at.column ? previousCharacter(text, at) : TextPosition{at.line, column};
}

// The far end of what a deleting key takes when nothing is selected; none
// for any other key.
Edge deletedUpTo(const QKeyEvent& event)
{
    using K = QKeySequence;
    if (event.matches(K::Delete))
        return &nextCharacter;
    // Only a bare Backspace or Shift+Backspace deletes one code point. With any other modifier it
    // falls through, so Ctrl+Backspace can match DeleteStartOfWord below.
    if (event.key() == Qt::Key_Backspace && !(event.modifiers() & ~Qt::ShiftModifier))
        return &previousCodePoint;
    if (event.matches(K::DeleteEndOfWord))
        return &nextWord;
    if (event.matches(K::DeleteStartOfWord))
        return &previousWord;
    // A null result tells handleEditKey that the key deletes nothing.
    return nullptr;
}

}  // namespace

// Ctrl+Y redoes as Ctrl+Shift+Z does, wherever the platform's own redo key
// is only the one: users of other systems' editors press it.
bool isCtrlY(const QKeyEvent& event)
{
    // The keypad bit is masked out, so Ctrl+Y on the keypad counts too. Adding Shift or Alt makes
    // it a different key.
    return event.key() == Qt::Key_Y && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

TextPosition PaneControl::replace(TextPosition from, TextPosition to, QStringView inserted, Recording recording,
                                  Joining joining)
{
    // Both ends are clamped and then ordered, so callers may pass the anchor and cursor in either
    // order or past the end.
    from = text_.clamp(from);
    to = text_.clamp(to);
    if (to < from)
        std::swap(from, to);
    // The change is built before the text moves, because its insertedTo depends only on `from` and
    // the inserted text.
    const TextChange change{from, to, PaneText::endAfter(from, inserted)};
    // The listener hears of the change before the history or the text changes, so it can make room
    // while nothing has been altered.
    listener_.textChanging(change);
    // The removed text is read here, while from..to still holds it. A program change instead stops
    // joining, so typing after it starts a new undo step.
    if (recording == Recording::recorded)
        history_.record({from, text_.text(from, to), inserted.toString()}, joining);
    else
        history_.stopJoining();
    // (A removal and an insertion each fail, if at all, before they change
    // anything.)
    text_.remove(from, to);
    // If the insertion throws, the removal has already happened. The listener is then told of a
    // change with nothing inserted, which matches the text as it now stands, and the error is
    // rethrown.
    try {
        text_.insert(from, inserted);
    } catch (...) {
        listener_.textChanged({from, to, from});
        throw;
    }
    listener_.textChanged(change);
    return change.insertedTo;
}

void PaneControl::setText(QStringView text)
{
    // The change runs over the whole old text, from its start to its end.
    const TextChange change{{}, text_.end(), PaneText::endAfter({}, text)};
    listener_.textChanging(change);
    text_.setText(text);
    // The history is cleared because its steps name positions in the text that was replaced.
    history_.clear();
    anchor_ = cursor_ = {};
    goalX_ = -1;
    listener_.textChanged(change);
}

void PaneControl::setLines(std::vector<QString> lines)
{
    // An empty vector becomes one empty line, so lines.back() below is valid. For example, {"ab",
    // "c"} ends at {1, 1}.
    if (lines.empty())
        lines.emplace_back();
    const TextPosition end{static_cast<qsizetype>(lines.size()) - 1, lines.back().size()};
    const TextChange change{{}, text_.end(), end};
    listener_.textChanging(change);
    text_.setLines(std::move(lines));
    history_.clear();
    anchor_ = cursor_ = {};
    goalX_ = -1;
    listener_.textChanged(change);
}

void PaneControl::append(QStringView text)
{
    // The caret is not moved here, because replace leaves the caret alone and only putInSelection
    // moves it.
    replace(text_.end(), text_.end(), text, Recording::program, Joining::alone);
}

void PaneControl::putInSelection(QStringView text, Typing typing)
{
    // A new line typed is a step of its own, as Enter is in the toolkit's edit.
    const Joining joining =
        typing == Typing::inserted ? Joining::inserted : (text.contains(u'\n') ? Joining::alone : Joining::typed);
    // The caret goes to the end of the inserted text and the selection collapses there.
    const TextPosition end = replace(anchor_, cursor_, text, Recording::recorded, joining);
    moveCursor(end, Selecting::move);
}

void PaneControl::deleteSelection()
{
    removeSelection(Joining::alone);
}

void PaneControl::removeSelection(Joining joining)
{
    // An empty selection records nothing and leaves the caret where it is.
    if (!hasSelection())
        return;
    const TextPosition at = replace(anchor_, cursor_, {}, Recording::recorded, joining);
    moveCursor(at, Selecting::move);
}

void PaneControl::replayHistory(Replay replay)
{
    const bool undoing = replay == Replay::undo;
    if (!(undoing ? history_.canUndo() : history_.canRedo()))
        return;
    const EditHistory::Step step = undoing ? history_.nextUndo() : history_.nextRedo();
    // step.present is what now stands at step.at and step.restored is what goes back. Their ends
    // give removedTo and insertedTo.
    const TextChange change{step.at, PaneText::endAfter(step.at, step.present),
                            PaneText::endAfter(step.at, step.restored)};
    history_.makeRoomToReplay();
    listener_.textChanging(change);
    text_.remove(change.from, change.removedTo);
    try {
        text_.insert(change.from, step.restored);
    } catch (...) {
        // The history is only stepped after the text has changed in full, so a failed insertion
        // leaves the step where it was.
        listener_.textChanged({change.from, change.removedTo, change.from});
        throw;
    }
    if (undoing)
        history_.stepUndone();
    else
        history_.stepRedone();
    listener_.textChanged(change);
    moveCursor(change.insertedTo, Selecting::move);
}

void PaneControl::setSelection(TextPosition anchor, TextPosition cursor)
{
    // A selection set by a program is reported through selectionSet, not caretMoved.
    anchor_ = text_.clamp(anchor);
    cursor_ = text_.clamp(cursor);
    goalX_ = -1;
    listener_.selectionSet();
}

void PaneControl::moveCursor(TextPosition to, Selecting selecting, GoalX goal)
{
    cursor_ = text_.clamp(to);
    if (selecting == Selecting::move)
        anchor_ = cursor_;
    if (goal == GoalX::forget)
        goalX_ = -1;
    listener_.caretMoved(selecting);
}

void PaneControl::moveVertically(qsizetype lines, Selecting selecting, PaneLayoutCache& layouts)
{
    // The goal x is taken once, on the first vertical move, from the caret's x. Later up and down
    // moves reuse it, so passing a short line does not pull the caret left for good.
    if (goalX_ < 0)
        goalX_ = layouts.layoutOf(cursor_.line).xOf(cursor_.column);
    const qreal goal = goalX_;
    const qsizetype line = cursor_.line + lines;
    // Moving above the first line lands at the text's start, and below the last line at its end,
    // both keeping the goal.
    if (line < 0)
        moveCursor({}, selecting, GoalX::keep);
    else if (line >= text_.lineCount())
        moveCursor(text_.end(), selecting, GoalX::keep);
    else
        moveCursor({line, layouts.layoutOf(line).columnAt(goal)}, selecting, GoalX::keep);
    goalX_ = goal;
}

bool PaneControl::handleEditKey(const QKeyEvent& event)
{
    using K = QKeySequence;
    if (event.matches(K::Undo)) {
        undo();
    } else if (event.matches(K::Redo) || isCtrlY(event)) {
        redo();
    } else if (event.matches(K::InsertParagraphSeparator) || event.matches(K::InsertLineSeparator)) {
        // Shift+Enter starts a new line like Enter: a pane's lines hold no break.
        type(u"\n");
    } else if (const Edge upTo = deletedUpTo(event)) {
        // Backspace or Delete taking one character joins the run of them;
        // a selection, a word or a line break taken is a step alone.
        Joining joining = Joining::alone;
        if (!hasSelection()) {
            // With no selection, the anchor is set to the far end of the deleting key, so
            // removeSelection takes cursor..anchor. At either end of the text that leaves no
            // selection and nothing is deleted.
            anchor_ = upTo(text_, cursor_);
            const bool oneCharacter = upTo == &previousCodePoint || upTo == &nextCharacter;
            // A single character taken within one line joins the run of deletions. Taking a line
            // break is an undo step of its own.
            if (oneCharacter && anchor_.line == cursor_.line)
                joining = Joining::deletedOne;
        }
        removeSelection(joining);
    } else {
        return false;
    }
    return true;
}

bool PaneControl::handleMoveKey(const QKeyEvent& event, PaneLayoutCache& layouts)
{
    using K = QKeySequence;
    using enum Selecting;
    struct Move {
        K::StandardKey key;
        Edge target;
        Selecting selecting;
    };
    static const Move moves[] = {
        {K::MoveToNextChar, &nextCharacter, move},      {K::MoveToPreviousChar, &previousCharacter, move},
        {K::SelectNextChar, &nextCharacter, extend},    {K::SelectPreviousChar, &previousCharacter, extend},
        {K::MoveToNextWord, &nextWord, move},           {K::MoveToPreviousWord, &previousWord, move},
        {K::SelectNextWord, &nextWord, extend},         {K::SelectPreviousWord, &previousWord, extend},
        {K::MoveToStartOfLine, &lineStart, move},       {K::MoveToStartOfBlock, &lineStart, move},
        {K::MoveToEndOfLine, &lineEnd, move},           {K::MoveToEndOfBlock, &lineEnd, move},
        {K::SelectStartOfLine, &lineStart, extend},     {K::SelectStartOfBlock, &lineStart, extend},
        {K::SelectEndOfLine, &lineEnd, extend},         {K::SelectEndOfBlock, &lineEnd, extend},
        {K::MoveToStartOfDocument, &textStart, move},   {K::MoveToEndOfDocument, &textEnd, move},
        {K::SelectStartOfDocument, &textStart, extend}, {K::SelectEndOfDocument, &textEnd, extend},
    };
    // The first entry whose key matches wins.
    for (const Move& entry : moves) {
        if (!event.matches(entry.key))
            continue;
        // Left or right without Shift ends a selection at its own edge.
        if (hasSelection() && (entry.key == K::MoveToNextChar || entry.key == K::MoveToPreviousChar))
            moveCursor(entry.key == K::MoveToNextChar ? selectionTo() : selectionFrom(), move);
        else
            moveCursor(entry.target(text_, cursor_), entry.selecting);
        return true;
    }
    // Vertical moves are left out of the table because they need the layouts for x.
    if (event.matches(K::MoveToNextLine) || event.matches(K::SelectNextLine))
        moveVertically(1, event.matches(K::SelectNextLine) ? extend : move, layouts);
    else if (event.matches(K::MoveToPreviousLine) || event.matches(K::SelectPreviousLine))
        moveVertically(-1, event.matches(K::SelectPreviousLine) ? extend : move, layouts);
    else
        return false;
    return true;
}

std::pair<TextPosition, TextPosition> PaneControl::unitAround(TextPosition at, SelectBy by) const
{
    if (by == SelectBy::words)
        return wordAround(text_, at);
    // A line runs to the start of the next one, break included. The last line runs to the text's
    // end.
    const TextPosition lineEnd = at.line + 1 < text_.lineCount() ? TextPosition{at.line + 1, 0} : text_.end();
    return {{at.line, 0}, lineEnd};
}

void PaneControl::press(TextPosition at, Selecting selecting)
{
    // A plain press ends any word or line mode left by an earlier double or triple click.
    selectBy_ = SelectBy::characters;
    moveCursor(at, selecting);
}

void PaneControl::chooseWord(TextPosition at)
{
    choose(at, SelectBy::words);
}

void PaneControl::chooseLine(TextPosition at)
{
    choose(at, SelectBy::lines);
}

void PaneControl::choose(TextPosition at, SelectBy by)
{
    // The first chosen unit is kept so that a later drag can always keep it whole.
    std::tie(chosenFrom_, chosenTo_) = unitAround(at, by);
    selectBy_ = by;
    anchor_ = chosenFrom_;
    moveCursor(chosenTo_, Selecting::extend);
}

void PaneControl::extendSelectionTo(TextPosition at)
{
    if (selectBy_ == SelectBy::characters) {
        moveCursor(at, Selecting::extend);
        return;
    }
    const auto [from, to] = unitAround(at, selectBy_);
    // A drag before the chosen unit anchors at its end. For example, with [10,15) chosen, a drag
    // into the word [0,4) gives anchor 15 and caret 0.
    if (at < chosenFrom_) {
        anchor_ = chosenTo_;
        moveCursor(from, Selecting::extend);
    } else {
        anchor_ = chosenFrom_;
        // Taking the max keeps the chosen unit whole when the drag comes back inside it.
        moveCursor(std::max(to, chosenTo_), Selecting::extend);
    }
}

}  // namespace nuvrek::ui
