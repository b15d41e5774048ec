// The editing side of a pane, driven without a widget: keys, clicks, undo.
#include <QFont>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "ui/pane/PaneControl.h"
#include "ui/pane/PaneLayoutCache.h"

namespace {

using nuvrek::ui::PaneControl;
using nuvrek::ui::PaneLayoutCache;
using nuvrek::ui::Selecting;
using nuvrek::ui::TextPosition;

// Keeps a layout cache in step with the control, as the widget does, and
// checks on the way that what it is told adds up to the text's lines.
class Shown final : public PaneControl::Listener {
public:
    void textChanging(const nuvrek::ui::TextChange& change) override
    {
        // Each textChanging must be followed by its textChanged before the next change begins; a
        // nested or unpaired announcement fails the test.
        EXPECT_FALSE(changing);
        changing = true;
        // The layout cache hears the change before the text changes and again after, in the same
        // order the control reports it.
        layouts.textChanging(change);
    }
    void textChanged(const nuvrek::ui::TextChange& change) override
    {
        EXPECT_TRUE(changing);
        changing = false;
        layouts.textChanged(change);
        // Keeps a running line count from the change alone; for example, Enter in "abcd" adds one
        // line and removes none, so 1 becomes 2, which must match the control's own count.
        lines += change.addedLines() - change.removedLines();
        EXPECT_EQ(lines, control.text().lineCount());
    }
    void caretMoved(Selecting selecting) override { moves.push_back(selecting); }
    void selectionSet() override {}

    // Declared before `layouts` because members are built in declaration order, and the cache is
    // built from `control.text()`.
    PaneControl control{*this};
    PaneLayoutCache layouts{control.text(), QFont()};
    // One line, as an empty text has; every reported change moves it by what was added less what
    // was removed.
    qsizetype lines = 1;
    bool changing = false;
    // Every caretMoved in arrival order, so a test can check how the latest move was made.
    std::vector<Selecting> moves;
};

// A key as the widget would pass it; `text` stays empty for keys that type nothing.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = {};
};

// As the widget passes a key on: an edit key, a move, or else what it types.
void press(Shown& shown, const Key& key)
{
    // The edit handler is asked first, then the move handler with the layouts, since moves go by
    // laid-out lines; only a key that neither claims and that carries text is typed, and any other
    // key is dropped.
    const QKeyEvent event(QEvent::KeyPress, key.key, key.modifiers, key.text);
    if (!shown.control.handleEditKey(event) && !shown.control.handleMoveKey(event, shown.layouts)
        && !key.text.isEmpty())
        shown.control.type(key.text);
}

void typeEach(Shown& shown, const QString& text)
{
    // Each character goes in as its own keypress with Key_unknown, so that it is typed one at a
    // time, as a run of typing.
    for (const QChar c : text)
        press(shown, {Qt::Key_unknown, Qt::NoModifier, QString(c)});
}

const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

// `cursor` is where the caret starts; `after`, `selected` and `cursorAfter` are the text,
// selection and caret expected once every key is pressed.
struct KeyCase {
    const char* name;
    QString before;
    TextPosition cursor;
    std::vector<Key> keys;
    QString after;
    QString selected;
    TextPosition cursorAfter;
};

class ControlKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ControlKeys, ChangeTheTextCaretAndSelection)
{
    // Selecting::move places the caret with no selection, so each case starts from a bare caret.
    const KeyCase& c = GetParam();
    Shown shown;
    shown.control.setText(c.before);
    shown.control.moveCursor(c.cursor, Selecting::move);
    for (const Key& key : c.keys)
        press(shown, key);
    EXPECT_EQ(shown.control.text().plainText(), c.after);
    EXPECT_EQ(shown.control.selectedText(), c.selected);
    EXPECT_EQ(shown.control.cursor(), c.cursorAfter);
}

// The two column cases show the remembered column: from {0,5}, Down lands at {1,2} on "ab" and a
// second Down returns to {2,5}, but a Left in between gives {1,1} and the next Down keeps column
// 1, giving {2,1}.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlKeys,
    ::testing::Values(
        KeyCase{"backspace_at_a_line_start_joins_the_lines",
                u"ab\ncd"_qs,
                {1, 0},
                {{Qt::Key_Backspace}},
                u"abcd"_qs,
                {},
                {0, 2}},
        KeyCase{"ctrl_backspace_takes_the_word_before",
                u"one two"_qs,
                {0, 7},
                {{Qt::Key_Backspace, ctrl}},
                u"one "_qs,
                {},
                {0, 4}},
        KeyCase{"ctrl_delete_takes_the_word_and_its_spaces",
                u"one two"_qs,
                {0, 0},
                {{Qt::Key_Delete, ctrl}},
                u"two"_qs,
                {},
                {0, 0}},
        KeyCase{"delete_takes_the_selection_not_the_next_character",
                u"abcd"_qs,
                {0, 3},
                {{Qt::Key_Left, shift}, {Qt::Key_Left, shift}, {Qt::Key_Delete}},
                u"ad"_qs,
                {},
                {0, 1}},
        KeyCase{"right_ends_a_selection_at_its_end",
                u"abcd"_qs,
                {0, 3},
                {{Qt::Key_Left, shift}, {Qt::Key_Left, shift}, {Qt::Key_Right}},
                u"abcd"_qs,
                {},
                {0, 3}},
        KeyCase{"typing_replaces_the_selection_across_lines",
                u"ab\ncd"_qs,
                {0, 1},
                {{Qt::Key_Down, shift}, {Qt::Key_X, Qt::NoModifier, u"x"_qs}},
                u"axd"_qs,
                {},
                {0, 2}},
        KeyCase{"enter_splits_the_line_at_the_caret", u"abcd"_qs, {0, 1}, {{Qt::Key_Return}}, u"a\nbcd"_qs, {}, {1, 0}},
        KeyCase{"up_on_the_first_line_goes_to_the_start",
                u"ab\ncd"_qs,
                {0, 1},
                {{Qt::Key_Up, shift}},
                u"ab\ncd"_qs,
                u"a"_qs,
                {0, 0}},
        KeyCase{
            "down_on_the_last_line_goes_to_the_end", u"ab\ncd"_qs, {1, 0}, {{Qt::Key_Down}}, u"ab\ncd"_qs, {}, {1, 2}},
        KeyCase{"down_through_a_short_line_comes_back_to_the_column",
                u"abcdef\nab\nabcdef"_qs,
                {0, 5},
                {{Qt::Key_Down}, {Qt::Key_Down}},
                u"abcdef\nab\nabcdef"_qs,
                {},
                {2, 5}},
        KeyCase{"a_move_sideways_forgets_the_column",
                u"abcdef\nab\nabcdef"_qs,
                {0, 5},
                {{Qt::Key_Down}, {Qt::Key_Left}, {Qt::Key_Down}},
                u"abcdef\nab\nabcdef"_qs,
                {},
                {2, 1}},
        KeyCase{"ctrl_shift_home_selects_to_the_start",
                u"ab\ncd"_qs,
                {1, 1},
                {{Qt::Key_Home, ctrl | shift}},
                u"ab\ncd"_qs,
                u"ab\nc"_qs,
                {0, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// "ab cd" is typed one key at a time, so it should undo as one step, while the inserted "XY" is a
// step of its own.
TEST(PaneControl, ARunOfTypingIsUndoneAtOnceAndAPasteAlone)
{
    Shown shown;
    typeEach(shown, u"ab cd"_qs);
    shown.control.insert(u"XY"_qs);
    press(shown, {Qt::Key_Z, ctrl});
    EXPECT_EQ(shown.control.text().plainText(), u"ab cd"_qs);
    press(shown, {Qt::Key_Z, ctrl});
    EXPECT_EQ(shown.control.text().plainText(), QString());
    // Undoing down to the empty text also puts the caret back at its start.
    EXPECT_EQ(shown.control.cursor(), (TextPosition{0, 0}));
    EXPECT_FALSE(shown.control.canUndo());
    // Ctrl+Shift+Z and Ctrl+Y both redo, one step each: first the typing, then the insert.
    press(shown, {Qt::Key_Z, ctrl | shift});
    EXPECT_EQ(shown.control.text().plainText(), u"ab cd"_qs);
    press(shown, {Qt::Key_Y, ctrl});
    EXPECT_EQ(shown.control.text().plainText(), u"ab cdXY"_qs);
    press(shown, {Qt::Key_Z, ctrl});
    press(shown, {Qt::Key_Z, ctrl});
    EXPECT_EQ(shown.control.text().plainText(), QString());
    typeEach(shown, u"ab "_qs);

    // A program's text is no step, and a new text forgets every step.
    shown.control.append(u"\nreport"_qs);
    // The appended text leaves the caret where the typing left it, just after "ab ".
    EXPECT_EQ(shown.control.cursor(), (TextPosition{0, 3}));
    press(shown, {Qt::Key_Z, ctrl});
    // Undo removes only the three typed characters; the appended "\nreport" stays.
    EXPECT_EQ(shown.control.text().plainText(), u"\nreport"_qs);
    shown.control.setText(u"new"_qs);
    EXPECT_FALSE(shown.control.canUndo());
    EXPECT_FALSE(shown.control.canRedo());
}

struct ChooseCase {
    const char* name;
    // `at` is where the click lands and `dragTo` is where the drag ends; `chosen` is expected
    // after the click and `dragged` after the drag.
    bool byLines;  // a triple click, else a double click
    TextPosition at;
    TextPosition dragTo;
    QString chosen;
    QString dragged;
};

class ControlChoosing : public ::testing::TestWithParam<ChooseCase> {};

TEST_P(ControlChoosing, ADragFromAChoiceExtendsItByWholeWordsOrLines)
{
    const ChooseCase& c = GetParam();
    Shown shown;
    shown.control.setText(u"one two three\nfour five\nsix"_qs);
    if (c.byLines)
        shown.control.chooseLine(c.at);
    else
        shown.control.chooseWord(c.at);
    EXPECT_EQ(shown.control.selectedText(), c.chosen);
    // Choosing ends with an extending move, so the caret sits at one end of a selection.
    EXPECT_EQ(shown.moves.back(), Selecting::extend);
    // The drag grows the selection by whole units: from "two", a drag back to {0,1} inside "one"
    // yields "one two", which keeps all of "two" and takes all of "one".
    shown.control.extendSelectionTo(c.dragTo);
    EXPECT_EQ(shown.control.selectedText(), c.dragged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControlChoosing,
    ::testing::Values(ChooseCase{"word_forwards", false, {0, 5}, {1, 6}, u"two"_qs, u"two three\nfour five"_qs},
                      ChooseCase{"word_backwards_keeps_the_word", false, {0, 5}, {0, 1}, u"two"_qs, u"one two"_qs},
                      ChooseCase{"line_with_its_break", true, {1, 2}, {2, 1}, u"four five\n"_qs, u"four five\nsix"_qs},
                      ChooseCase{"line_backwards_keeps_the_line",
                                 true,
                                 {1, 2},
                                 {0, 4},
                                 u"four five\n"_qs,
                                 u"one two three\nfour five\n"_qs}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PaneControl, APressMovesTheCaretAndADragFromItSelectsByCharacters)
{
    Shown shown;
    shown.control.setText(u"one two"_qs);
    shown.control.chooseWord({0, 5});
    // A plain press drops both the chosen word and the word mode.
    shown.control.press({0, 1}, Selecting::move);
    EXPECT_FALSE(shown.control.hasSelection());
    // The drag now goes by characters, from column 1 to column 5: "ne t".
    shown.control.extendSelectionTo({0, 5});
    EXPECT_EQ(shown.control.selectedText(), u"ne t"_qs);
}

}  // namespace
