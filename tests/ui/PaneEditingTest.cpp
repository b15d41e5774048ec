// Tests of editing a pane: keys, undo and redo, cut and paste, input methods, the mouse, scrolling.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Arabic.h"
#include "QtTestSupport.h"
#include "ui/CodePage.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::ui::Charset;
using nuvrek::ui::Pane;
using nuvrek::ui::TextPosition;

// A key as the keyboard sends it, with the text it types.
struct Key {
    // Only a key and its modifiers; QTest derives any typed text from the key.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void press(Pane& pane, const std::vector<Key>& keys)
{
    // Each key is clicked in order on the focused pane.
    for (const Key& key : keys)
        QTest::keyClick(&pane, key.key, key.modifiers);
}

struct KeyCase {
    const char* name;
    QString before;
    TextPosition cursor;
    std::vector<Key> keys;
    // The selection is checked after the keys and before this is typed, because typing replaces
    // it.
    QString typed;  // typed after the keys
    QString after;
    QString selected;
};

class PaneKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PaneKeys, EditAndMoveAsInAnyTextPane)
{
    const KeyCase& c = GetParam();
    // Sized, given text, shown, focused and brought up to date before the caret is placed, so the
    // keys reach a pane that is laid out and has focus.
    Pane pane(Charset::arabic, nullptr);
    pane.resize(400, 200);
    pane.setPlainText(c.before);
    pane.show();
    pane.setFocus();
    uitest::processEvents();
    pane.setCursorPosition(c.cursor);
    press(pane, c.keys);
    EXPECT_EQ(pane.selectedText(), c.selected);
    if (!c.typed.isEmpty())
        QTest::keyClicks(&pane, c.typed);
    EXPECT_EQ(pane.toPlainText(), c.after);
}

const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

// The mark cases use a letter, a combining mark and a letter: Backspace at column 2 takes just the
// mark, while Delete at column 0 takes the first letter together with its mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaneKeys,
    ::testing::Values(
        KeyCase{"left_then_type", u"ab"_qs, {0, 2}, {{Qt::Key_Left}}, u"x"_qs, u"axb"_qs, {}},
        KeyCase{"backspace_joins_lines", u"ab\ncd"_qs, {1, 0}, {{Qt::Key_Backspace}}, {}, u"abcd"_qs, {}},
        KeyCase{"delete_joins_lines", u"ab\ncd"_qs, {0, 2}, {{Qt::Key_Delete}}, {}, u"abcd"_qs, {}},
        KeyCase{"enter_splits_a_line", u"abcd"_qs, {0, 2}, {{Qt::Key_Return}}, {}, u"ab\ncd"_qs, {}},
        KeyCase{"shift_right_selects_and_typing_replaces",
                u"abcd"_qs,
                {0, 1},
                {{Qt::Key_Right, shift}, {Qt::Key_Right, shift}},
                u"X"_qs,
                u"aXd"_qs,
                u"bc"_qs},
        KeyCase{"shift_down_selects_across_a_line_break",
                u"ab\ncd"_qs,
                {0, 1},
                {{Qt::Key_Down, shift}},
                {},
                u"ab\ncd"_qs,
                u"b\nc"_qs},
        KeyCase{"home_and_shift_end",
                u"ab\ncde"_qs,
                {1, 1},
                {{Qt::Key_Home}, {Qt::Key_End, shift}},
                {},
                u"ab\ncde"_qs,
                u"cde"_qs},
        KeyCase{"ctrl_shift_end_selects_to_the_end",
                u"ab\ncd"_qs,
                {0, 1},
                {{Qt::Key_End, ctrl | shift}},
                {},
                u"ab\ncd"_qs,
                u"b\ncd"_qs},
        KeyCase{"ctrl_a_selects_all", u"ab\ncd"_qs, {0, 1}, {{Qt::Key_A, ctrl}}, {}, u"ab\ncd"_qs, u"ab\ncd"_qs},
        KeyCase{"left_ends_a_selection_at_its_start",
                u"abcd"_qs,
                {0, 1},
                {{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Left}},
                u"X"_qs,
                u"aXbcd"_qs,
                {}},
        KeyCase{"ctrl_right_moves_a_word",
                u"one two three"_qs,
                {0, 0},
                {{Qt::Key_Right, ctrl}, {Qt::Key_Right, ctrl}},
                u"|"_qs,
                u"one two |three"_qs,
                {}},
        KeyCase{"ctrl_left_moves_a_word", u"one two"_qs, {0, 7}, {{Qt::Key_Left, ctrl}}, u"|"_qs, u"one |two"_qs, {}},
        KeyCase{"up_and_down_keep_the_column_they_started_from",
                u"abcdef\nab\nabcdef"_qs,
                {0, 5},
                {{Qt::Key_Down}, {Qt::Key_Down}},
                u"|"_qs,
                u"abcdef\nab\nabcde|f"_qs,
                {}},
        KeyCase{"backspace_takes_a_mark_alone",
                QString::fromUtf8("بَس"),
                {0, 2},
                {{Qt::Key_Backspace}},
                {},
                QString::fromUtf8("بس"),
                {}},
        KeyCase{"delete_takes_a_letter_with_its_mark",
                QString::fromUtf8("بَس"),
                {0, 0},
                {{Qt::Key_Delete}},
                {},
                QString::fromUtf8("س"),
                {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// "ab cd" typed as keys is one undo step, so a single Ctrl+Z empties the pane and a single
// Ctrl+Shift+Z brings it all back.
TEST(PaneEditing, UndoTakesBackARunOfTypingAndRedoPutsItBack)
{
    Pane pane(Charset::arabic, nullptr);
    pane.show();
    pane.setFocus();
    QTest::keyClicks(&pane, QStringLiteral("ab cd"));
    QTest::keyClick(&pane, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pane.toPlainText(), QString());
    QTest::keyClick(&pane, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pane.toPlainText(), u"ab cd"_qs);

    // A text the program puts in cannot be undone into the one before.
    pane.lines().setText("report");
    // The undo finds no step before the program's text, so "report" stays.
    QTest::keyClick(&pane, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pane.lines().text(), "report");
}

// What the user does before undoing: keys, text typed, the caret put or a
// selection made, a paste.
struct Act {
    // Only one kind is set on an act: a non-negative `from` selects, a non-empty `pasted` pastes,
    // a non-empty `typed` types, and otherwise `key` is pressed, in that order of checks.
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString typed;
    // Offsets into the plain text; -1 marks an act that selects nothing.
    qsizetype from = -1;
    qsizetype to = -1;
    QString pasted;
};

// A key act fills only the key and modifiers and leaves the others at their "not this kind"
// values.
Act keyAct(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {key, modifiers, {}, -1, -1, {}};
}
Act typeAct(const QString& text)
{
    return {Qt::Key_unknown, Qt::NoModifier, text, -1, -1, {}};
}
Act selectAct(qsizetype from, qsizetype to)
{
    return {Qt::Key_unknown, Qt::NoModifier, {}, from, to, {}};
}
Act pasteAct(const QString& text)
{
    return {Qt::Key_unknown, Qt::NoModifier, {}, -1, -1, text};
}

// `caret` is a plain text offset where the caret starts, before the acts run.
struct UndoCase {
    const char* name;
    QString text;
    qsizetype caret;
    std::vector<Act> acts;
};

class UndoSteps : public ::testing::TestWithParam<UndoCase> {};

// The texts each Ctrl+Z gives back, down to the first, then each redo key
// up to the last; `select` puts the caret or a selection, `undo` and `redo`
// press the edit's own keys.
template <typename Edit>
std::vector<QString> stepsOf(Edit& edit, const UndoCase& testCase, const std::function<QString()>& text,
                             const std::function<void(qsizetype, qsizetype)>& select, Qt::Key redoKey,
                             Qt::KeyboardModifiers redoModifiers)
{
    edit.show();
    edit.setFocus();
    edit.setPlainText(testCase.text);
    // A selection from the caret to itself places the caret with nothing selected.
    select(testCase.caret, testCase.caret);
    for (const Act& act : testCase.acts) {
        if (act.from >= 0) {
            select(act.from, act.to);
        } else if (!act.pasted.isEmpty()) {
            // The paste goes through the clipboard and Ctrl+V, so each edit takes its own paste
            // path.
            QApplication::clipboard()->setText(act.pasted);
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        } else if (!act.typed.isEmpty()) {
            QTest::keyClicks(&edit, act.typed);
        } else {
            QTest::keyClick(&edit, act.key, act.modifiers);
        }
    }
    // Begins with the text as the acts left it.
    std::vector<QString> steps{text()};
    // At most 20 undos; an undo that leaves the text unchanged is taken as the bottom of the
    // history and stops the walk.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        if (text() == steps.back())
            break;
        steps.push_back(text());
    }
    // If undoing gave [T, A, B], then two redos follow and append A and T, so the list becomes [T,
    // A, B, A, T].
    const std::size_t undone = steps.size();
    for (std::size_t i = 1; i < undone; ++i) {
        QTest::keyClick(&edit, redoKey, redoModifiers);
        steps.push_back(text());
    }
    return steps;
}

// The same keys take the pane and the toolkit's own text edit through the
// same undo steps, and redo brings them back the same way: a run of typing
// or of deleting goes at once, a paste, a new line, a cut or a word deleted
// stands alone.
TEST_P(UndoSteps, AreThoseOfTheToolkitsTextEdit)
{
    const UndoCase& testCase = GetParam();
    // The toolkit's own text edit, whose undo steps set what the pane is expected to do.
    QPlainTextEdit reference;
    const std::vector<QString> expected = stepsOf(
        reference, testCase, [&] { return reference.toPlainText(); },
        [&](qsizetype from, qsizetype to) {
            QTextCursor cursor = reference.textCursor();
            // The anchor goes at `from` and the position at `to`, so a selection can run either
            // way.
            cursor.setPosition(static_cast<int>(from));
            cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
            reference.setTextCursor(cursor);
        },
        Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Pane pane(Charset::arabic, nullptr);
    // Ctrl+Y redoes in the pane as Ctrl+Shift+Z does.
    const std::vector<QString> steps = stepsOf(
        pane, testCase, [&] { return pane.toPlainText(); },
        [&](qsizetype from, qsizetype to) { pane.select(from, to); }, Qt::Key_Y, Qt::ControlModifier);
    // Compares the full walk, undo texts and redo texts alike, so both the step bounds and the
    // redo order must match.
    EXPECT_EQ(steps, expected);
}

const Qt::KeyboardModifiers control = Qt::ControlModifier;

// "typing_where_it_stopped" goes Left and back Right to the same place before typing "z", while
// "typing_elsewhere" types one place to the left; the two edits must agree on whether "z" joins
// the earlier run in each case.
INSTANTIATE_TEST_SUITE_P(
    Keys, UndoSteps,
    ::testing::Values(
        UndoCase{"typing_with_spaces", {}, 0, {typeAct(u"hello world foo"_qs)}},
        UndoCase{"backspaces",
                 u"abcdef"_qs,
                 6,
                 {keyAct(Qt::Key_Backspace), keyAct(Qt::Key_Backspace), keyAct(Qt::Key_Backspace)}},
        UndoCase{"deletes", u"abcdef"_qs, 0, {keyAct(Qt::Key_Delete), keyAct(Qt::Key_Delete)}},
        UndoCase{"backspace_then_delete", u"abcdef"_qs, 3, {keyAct(Qt::Key_Backspace), keyAct(Qt::Key_Delete)}},
        UndoCase{"delete_then_backspace", u"abcdef"_qs, 2, {keyAct(Qt::Key_Delete), keyAct(Qt::Key_Backspace)}},
        UndoCase{"typing_then_backspace", u"abcdef"_qs, 6, {typeAct(u"xy"_qs), keyAct(Qt::Key_Backspace)}},
        UndoCase{"backspace_then_typing", u"abcdef"_qs, 6, {keyAct(Qt::Key_Backspace), typeAct(u"xy"_qs)}},
        UndoCase{"typed_then_taken_back_past_it",
                 u"abcdef"_qs,
                 6,
                 {typeAct(u"x"_qs), keyAct(Qt::Key_Backspace), keyAct(Qt::Key_Backspace)}},
        UndoCase{"typing_where_it_stopped",
                 u"abcdef"_qs,
                 6,
                 {typeAct(u"xy"_qs), keyAct(Qt::Key_Left), keyAct(Qt::Key_Right), typeAct(u"z"_qs)}},
        UndoCase{"typing_elsewhere", u"abcdef"_qs, 6, {typeAct(u"xy"_qs), keyAct(Qt::Key_Left), typeAct(u"z"_qs)}},
        UndoCase{"backspaces_elsewhere",
                 u"abcdef"_qs,
                 6,
                 {keyAct(Qt::Key_Backspace), keyAct(Qt::Key_Left), keyAct(Qt::Key_Backspace)}},
        UndoCase{"enter_between_typing", {}, 0, {typeAct(u"abc"_qs), keyAct(Qt::Key_Return), typeAct(u"def"_qs)}},
        UndoCase{
            "backspace_over_a_line_break", u"ab\ncd"_qs, 3, {keyAct(Qt::Key_Backspace), keyAct(Qt::Key_Backspace)}},
        UndoCase{"words_deleted",
                 u"abc def"_qs,
                 7,
                 {keyAct(Qt::Key_Backspace, control), keyAct(Qt::Key_Backspace, control)}},
        UndoCase{"typing_over_a_selection", u"abcdef"_qs, 0, {selectAct(1, 3), typeAct(u"XY"_qs)}},
        UndoCase{"selection_deleted_then_backspace",
                 u"abcdef"_qs,
                 0,
                 {selectAct(1, 3), keyAct(Qt::Key_Backspace), keyAct(Qt::Key_Backspace)}},
        UndoCase{"paste_then_typing", u"abcdef"_qs, 6, {pasteAct(u"X\nY"_qs), typeAct(u"ab"_qs)}},
        UndoCase{"typing_then_paste", u"abcdef"_qs, 6, {typeAct(u"ab"_qs), pasteAct(u"XY"_qs)}},
        UndoCase{"cut_then_typing", u"abcdef"_qs, 0, {selectAct(1, 3), keyAct(Qt::Key_X, control), typeAct(u"ab"_qs)}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PaneEditing, CutAndPasteMoveTheSelection)
{
    Pane pane(Charset::arabic, nullptr);
    pane.show();
    pane.setFocus();
    pane.setPlainText(u"one two"_qs);
    // Selects " two", the space included, from column 3 to the end.
    pane.setSelection({0, 3}, {0, 7});
    QTest::keyClick(&pane, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(pane.toPlainText(), u"one"_qs);
    EXPECT_EQ(QApplication::clipboard()->text(), u" two"_qs);
    QTest::keyClick(&pane, Qt::Key_Home);
    // Home puts the caret at column 0, so the paste goes in front of "one".
    QTest::keyClick(&pane, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pane.toPlainText(), u" twoone"_qs);
}

// An input method's composition shows at the caret, over the text, and
// goes into the text only when committed.
TEST(PaneEditing, WhatAnInputMethodComposesShowsAtTheCaretUntilCommitted)
{
    Pane pane(Charset::arabic, nullptr);
    pane.resize(300, 100);
    pane.setPlainText(u"ab"_qs);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pane.setCursorPosition(pane.content().end());
    // Counts dark pixels from 3 pixels right of the caret to the viewport's right edge, down its
    // whole height; with the caret at the end of "ab" nothing is drawn there.
    const auto inkRightOfTheCaret = [&] {
        uitest::processEvents();
        const QImage image = pane.viewport()->grab().toImage();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = pane.cursorRect().x() + 3; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    EXPECT_EQ(inkRightOfTheCaret(), 0);

    // A composition with no attributes and no commit string.
    QInputMethodEvent composing(u"xy"_qs, {});
    QApplication::sendEvent(&pane, &composing);
    EXPECT_GT(inkRightOfTheCaret(), 0);
    // The composed text is drawn but is not part of the text.
    EXPECT_EQ(pane.toPlainText(), u"ab"_qs);

    QInputMethodEvent committed;
    committed.setCommitString(u"xy"_qs);
    QApplication::sendEvent(&pane, &committed);
    EXPECT_EQ(pane.toPlainText(), u"abxy"_qs);
    // After the commit the caret is past "xy", so nothing is drawn to its right again.
    EXPECT_EQ(inkRightOfTheCaret(), 0);
}

// The pane on three lines of Latin letters, shown, for the mouse.
class PaneMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        pane.resize(400, 200);
        pane.setPlainText(u"one two three\nfour five\nsix"_qs);
        pane.show();
        // Waiting for the window to be exposed makes the caret rectangles and mouse points match
        // what is drawn.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }

    // The middle of the character at `at`.
    QPoint pointAt(TextPosition at) const
    {
        // The caret rectangles at `at` and one column later bound the character; the midpoint of
        // their x values is its middle, and the y is the line's middle.
        const QRect before = pane.cursorRect(at);
        const QRect after = pane.cursorRect({at.line, at.column + 1});
        return {(before.x() + after.x()) / 2, before.center().y()};
    }

    Pane pane{Charset::arabic, nullptr};
};

TEST_F(PaneMouse, AClickPutsTheCaretAtTheNearestEdge)
{
    const QRect edge = pane.cursorRect({1, 5});
    // One pixel right of the caret at {1,5}, so that edge is the nearest.
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, edge.center() + QPoint(1, 0));
    EXPECT_EQ(pane.cursorPosition(), (TextPosition{1, 5}));
    EXPECT_FALSE(pane.hasSelection());

    // Two pixels left of the middle of column 2, nearer its left edge, so a shift click extends
    // from {1,5} back to {0,2}: "e two three\nfour ".
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, Qt::ShiftModifier, pointAt({0, 2}) + QPoint(-2, 0));
    EXPECT_EQ(pane.selectedText(), u"e two three\nfour "_qs);

    // Below the last line and right of its end: the end of the text.
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(390, 190));
    EXPECT_EQ(pane.cursorPosition(), pane.content().end());
}

TEST_F(PaneMouse, DragSelectsAndDoubleClickSelectsAWord)
{
    // Three pixels left of each character's middle, so the press lands at {0,4} and the release at
    // {1,3}, giving "two three\nfou".
    QTest::mousePress(pane.viewport(), Qt::LeftButton, Qt::NoModifier, pointAt({0, 4}) - QPoint(3, 0));
    QTest::mouseMove(pane.viewport(), pointAt({1, 3}) - QPoint(3, 0));
    QTest::mouseRelease(pane.viewport(), Qt::LeftButton, Qt::NoModifier, pointAt({1, 3}) - QPoint(3, 0));
    EXPECT_EQ(pane.selectedText(), u"two three\nfou"_qs);

    // The middle of the "i" of "five", so the double click chooses that word.
    QTest::mouseDClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, pointAt({1, 6}));
    EXPECT_EQ(pane.selectedText(), u"five"_qs);
}

TEST_F(PaneMouse, ARightClickKeepsTheSelection)
{
    pane.setSelection({0, 4}, {0, 7});
    // The right click is on the third line, away from the selection, and the selection must still
    // stay.
    QTest::mouseClick(pane.viewport(), Qt::RightButton, Qt::NoModifier, pointAt({2, 1}));
    EXPECT_EQ(pane.selectedText(), u"two"_qs);
}

// The number pane and the results pane have no popup menu of the window's:
// they offer the edit menu of every text pane, each item enabled when it
// can do something, and the items work.
TEST_F(PaneMouse, APaneWithoutThePopupMenuOffersTheEditMenu)
{
    // Putting text on the clipboard is what lets Paste show as enabled.
    QApplication::clipboard()->setText(u"pasted"_qs);
    pane.setSelection({0, 4}, {0, 7});
    std::vector<std::pair<QString, bool>> items;
    // The menu opens inside sendEvent and waits there; this zero-delay timer runs while it is
    // open, records each item's label without the text after the tab, then picks Cut and triggers
    // it with Return.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                items.emplace_back(action->text().section(u'\t', 0, 0), action->isEnabled());
        for (QAction* action : menu->actions())
            if (action->text().startsWith(u"Cu&t"_qs))
                menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The request points at {1,1}, outside the selection of "two".
    QContextMenuEvent request(QContextMenuEvent::Mouse, pointAt({1, 1}), pane.viewport()->mapToGlobal(pointAt({1, 1})));
    QApplication::sendEvent(pane.viewport(), &request);

    const std::vector<std::pair<QString, bool>> expected{
        {u"&Undo"_qs, false}, {u"&Redo"_qs, false}, {u"Cu&t"_qs, true},      {u"&Copy"_qs, true},
        {u"&Paste"_qs, true}, {u"Delete"_qs, true}, {u"Select All"_qs, true}};
    EXPECT_EQ(items, expected);
    // Cut took "two" and left both of the spaces around it.
    EXPECT_EQ(pane.toPlainText(), u"one  three\nfour five\nsix"_qs);
    EXPECT_EQ(QApplication::clipboard()->text(), u"two"_qs);
}

// Wherever the caret goes, the pane scrolls so that it stays in view, on a
// line of megabytes too.
TEST(PaneScrolling, TheCaretStaysInView)
{
    Pane pane(Charset::arabic, nullptr);
    pane.resize(300, 150);
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    const QString entry = nuvrek::ui::decodeBytes(arabic::beh + ":2 + ", Charset::arabic);
    text += QStringLiteral("Nuvrek = ") + entry.repeated(200'000);
    pane.setPlainText(text);
    pane.show();
    pane.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));

    // The caret counts as in view when the centre of its rectangle lies inside the viewport once
    // pending events are handled.
    const auto caretInView = [&] {
        uitest::processEvents();
        return pane.viewport()->rect().contains(pane.cursorRect().center());
    };
    QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(pane.cursorPosition(), pane.content().end());
    EXPECT_TRUE(caretInView());
    // The end of the wide line lies more than a million pixels to the right, so the pane must have
    // scrolled that far.
    EXPECT_GT(pane.horizontalScrollBar()->value(), 1'000'000);
    // Up onto a short line: its end is on the first page, shown from the start.
    QTest::keyClick(&pane, Qt::Key_Up);
    EXPECT_EQ(pane.cursorPosition(), (TextPosition{199, 8}));
    EXPECT_EQ(pane.horizontalScrollBar()->value(), 0);
    QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
    // Home on the wide line goes to column 0, which brings the horizontal scroll back to 0.
    QTest::keyClick(&pane, Qt::Key_Home);
    EXPECT_TRUE(caretInView());
    EXPECT_EQ(pane.horizontalScrollBar()->value(), 0);
    QTest::keyClick(&pane, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(caretInView());
    EXPECT_EQ(pane.verticalScrollBar()->value(), 0);
    // PageDown from the top moves the caret a page down and scrolls only as far as it needs to
    // keep the caret shown.
    QTest::keyClick(&pane, Qt::Key_PageDown);
    EXPECT_TRUE(caretInView());
    EXPECT_GT(pane.cursorPosition().line, 0);

    // The scroll bars reach the last line and the end of the widest line, no further.
    EXPECT_EQ(pane.verticalScrollBar()->maximum() + pane.verticalScrollBar()->pageStep(), 201);
    // The caret's x at the end of the text, plus the current scroll, gives its place in the
    // content; the horizontal bar's maximum plus the viewport width should meet it within 12
    // pixels.
    EXPECT_NEAR(pane.horizontalScrollBar()->maximum() + pane.viewport()->width(),
                pane.cursorRect(pane.content().end()).x() + pane.horizontalScrollBar()->value(), 12);
}

}  // namespace
