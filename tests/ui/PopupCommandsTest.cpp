// Tests of the popup menu's reports: which selection each control gives, and where the menu opens.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Arabic.h"
#include "NamedRows.h"
#include "WindowTestSupport.h"
#include "core/letters/LetterStats.h"
#include "core/letters/LetterValue.h"
#include "core/text/TextLines.h"
#include "core/words/WordCount.h"
#include "core/words/WordFrequency.h"
#include "ui/Field.h"
#include "ui/OwnerDrawComboBox.h"
#include "ui/PopupMenu.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::TextLines;
using nuvrek::ui::TForm1;

// Two verses of 12 and 14 characters; the second starts at position 13.
const std::string verses =
    "1:1 " + arabic::bism + " " + arabic::allah + "\r\n1:2 " + arabic::allah + " " + arabic::bism + "\r\n";

// What the report pane holds after `report` ran on `selection`.
using Report = std::function<void(const std::string& selection, nuvrek::LineList& pane)>;

// Runs one report the way the form's report pane would get it. The pane starts with an old line,
// so if a report left earlier text in place, that line would show up in the expected value and the
// comparison with the form would fail.
std::string reportOf(const Report& report, const std::string& selection)
{
    TextLines pane("previous report\r\n");
    report(selection, pane);
    return pane.bytes();
}

// Each Report wraps one core function so that a test case can name the report its menu item should
// run. The word count one searches `verses`, the text SetUp writes to the verse file.
const Report valueReport = [](const std::string& selection, nuvrek::LineList& pane) {
    nuvrek::Nuvrekyaz(selection, pane);
};
const Report letterReport = [](const std::string& selection, nuvrek::LineList& pane) {
    nuvrek::Letters(selection, pane);
};
const Report wordCountReport = [](const std::string& selection, nuvrek::LineList& pane) {
    nuvrek::words(selection, TextLines(verses), pane);
};
const Report frequencyReport = [](const std::string& selection, nuvrek::LineList& pane) {
    nuvrek::wordfreq(selection, pane);
};

// What a command could touch: the three controls' texts and selections.
struct Snapshot {
    // The two panes give a start and an end for their selection. The entry line gives a start and
    // a length.
    std::string verseText, reportText, entryText;
    int verseStart = 0, verseEnd = 0, reportStart = 0, reportEnd = 0, entryStart = 0, entryLength = 0;
    // The defaulted comparison covers every field, so `EXPECT_EQ(snapshot(), before)` catches any
    // change to any text or selection.
    bool operator==(const Snapshot&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it for Snapshot in failure
// messages. Pane selections print as half-open ranges.
void PrintTo(const Snapshot& s, std::ostream* out)
{
    *out << "verse pane " << ::testing::PrintToString(s.verseText) << " [" << s.verseStart << ", " << s.verseEnd
         << "), report pane " << ::testing::PrintToString(s.reportText) << " [" << s.reportStart << ", " << s.reportEnd
         << "), entry line " << ::testing::PrintToString(s.entryText) << " from " << s.entryStart << " length "
         << s.entryLength;
}

class PopupCommands : public ::testing::Test {
protected:
    // The first test checks that the verse pane holds `verses`, so the file is written before the
    // form is built. The ASSERT stops the test if the window never becomes active, because the
    // focus checks later on depend on it.
    void SetUp() override
    {
        folder.writeVerseFile(verses);
        form = std::make_unique<TForm1>(record.seams());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Any error the form reported through the recording seams fails the test, even if every check
    // passed.
    void TearDown() override { EXPECT_TRUE(record.errors.empty()); }

    // A right click as the window system delivers it: the press gives the
    // focus and asks for the context menu. `at` is in `target`'s coordinates.
    void rightClick(QWidget& target, QPoint at)
    {
        // A menu other than ours would wait for a person: close it and fail.
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ADD_FAILURE() << "a popup stayed open: " << popup->metaObject()->className();
                popup->close();
            }
        });
        // The timer also fires inside any nested event loop a modal menu runs. After 3 s it closes
        // a leftover popup so the click returns. The timer is local, so it is gone once the click
        // has been handled.
        stuck.start(3000);
        QWindow* window = form->windowHandle();
        // The click goes to the QWindow, not the widget, so Qt's own delivery runs: focus moves on
        // the press and a context-menu request follows. The point is mapped from target to global
        // to window coordinates.
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, window->mapFromGlobal(target.mapToGlobal(at)));
        uitest::processEvents();
    }

    // A point past the end of a pane's line, where a left press would put the caret.
    QPoint pastTheEndOfLine(const nuvrek::ui::Pane& pane, int line) const
    {
        // x is 10 px short of the viewport's right edge. y is the middle of the caret rectangle at
        // column 0 of `line`, so the point lies on that line but past its text.
        return {pane.viewport()->width() - 10, pane.cursorRect({line, 0}).center().y()};
    }

    void select(nuvrek::ui::Pane& pane, int from, int to) { pane.select(from, to); }

    Snapshot snapshot() const
    {
        // The casts narrow the panes' position type to int so a Snapshot compares as plain ints.
        return {form->Memo1->lines().text(),
                form->Memo2->lines().text(),
                form->Edit1->bytes(),
                static_cast<int>(form->Memo1->selectionStart()),
                static_cast<int>(form->Memo1->selectionEnd()),
                static_cast<int>(form->Memo2->selectionStart()),
                static_cast<int>(form->Memo2->selectionEnd()),
                form->Edit1->selectionStart(),
                static_cast<int>(form->Edit1->selectedText().size())};
    }

    // Members are destroyed in reverse order. The form goes first, so it never outlives the seams
    // it was built with, and the working folder goes last.
    uitest::WorkingFolder folder;
    uitest::RecordingSeams record;
    std::unique_ptr<TForm1> form;
};

// `name` becomes the test-name suffix, and `item` is the menu text the recording seams pick.
struct CommandCase {
    const char* name;
    const char* item;
    Report report;
};

class VersePaneCommand : public PopupCommands, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(VersePaneCommand, ReportsTheSelectionAcrossTheLineBreakAndTheRightClickKeepsIt)
{
    // From the lam of the first verse's allah to the alef of the second's.
    select(*form->Memo1, 9, 18);
    const std::string selected = arabic::allah.substr(1) + "\r\n1:2 " + arabic::alef;
    // The recording seams answer the form's popup request with this item.
    record.popupPick = QString::fromLatin1(GetParam().item);

    // The click lands inside the selection's first line, where a left press would move the caret.
    // The checks below prove the selection stays at 9 to 18.
    rightClick(*form->Memo1->viewport(), pastTheEndOfLine(*form->Memo1, 0));

    // The expected report is built from a selection that carries the verse break as "\r\n".
    EXPECT_EQ(form->Memo2->lines().text(), reportOf(GetParam().report, selected));
    EXPECT_EQ(form->PopupMenu1->popupComponent(), form->Memo1);
    EXPECT_TRUE(form->Memo1->hasFocus());
    EXPECT_EQ(form->Memo1->selectionStart(), 9);
    EXPECT_EQ(form->Memo1->selectionEnd(), 18);
    // The command only writes to the report pane; the verse text is unchanged.
    EXPECT_EQ(form->Memo1->lines().text(), verses);
}

// The generator names each instance after `name`. GoogleTest only accepts letters, digits and
// underscores there, hence "word_count".
INSTANTIATE_TEST_SUITE_P(Items, VersePaneCommand,
                         ::testing::Values(CommandCase{"nuvrek", "Nuvrek", valueReport},
                                           CommandCase{"letters", "Letters", letterReport},
                                           CommandCase{"word_count", "Word Count", wordCountReport},
                                           CommandCase{"word_frequency", "Word Frequency", frequencyReport}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct EmptyCase {
    const char* name;
    const char* item;
    std::string expected;
};

class NothingSelectedInTheVersePane : public PopupCommands, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(NothingSelectedInTheVersePane, ReportsTheEmptyText)
{
    record.popupPick = QString::fromLatin1(GetParam().item);
    rightClick(*form->Memo1->viewport(), pastTheEndOfLine(*form->Memo1, 1));
    EXPECT_EQ(form->Memo2->lines().text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Items, NothingSelectedInTheVersePane,
                         ::testing::Values(EmptyCase{"nuvrek", "Nuvrek", "Selected Text = \r\nNuvrek = 0 = \r\n"},
                                           EmptyCase{"word_frequency", "Word Frequency",
                                                     "Selected Text = \r\n\r\nFrequency of 0 Words = \r\n"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PopupCommands, TheReportPanesOwnSelectionIsReportedAfterThePaneIsCleared)
{
    record.popupPick = QStringLiteral("Word Count");
    select(*form->Memo1, 4, 7);
    rightClick(*form->Memo1->viewport(), pastTheEndOfLine(*form->Memo1, 0));
    // Positions 4 to 7 of verse 1 select bism, so the report pane holds the word count of bism.
    const std::string wordCount = reportOf(wordCountReport, arabic::bism);
    ASSERT_EQ(form->Memo2->lines().text(), wordCount);

    // The end of the last verse, its line break and the line "Total Verses = 2" with its break.
    const auto total = static_cast<int>(form->Memo2->toPlainText().indexOf(QStringLiteral("Total")));
    select(*form->Memo2, total - 3, total + 17);
    record.popupPick = QStringLiteral("Letters");
    // The click goes on the Total line so it lands inside the report pane's own selection.
    const auto totalLine = static_cast<int>(form->Memo2->content().positionAt(total).line);
    rightClick(*form->Memo2->viewport(), pastTheEndOfLine(*form->Memo2, totalLine));

    // The Letters command clears the report pane before it writes, yet it still reports the text
    // selected before the clearing. The document's single-position breaks come back as "\r\n".
    EXPECT_EQ(form->Memo2->lines().text(),
              reportOf(letterReport, arabic::seen + arabic::meem + "\r\nTotal Verses = 2\r\n"));
    EXPECT_EQ(form->PopupMenu1->popupComponent(), form->Memo2);
}

TEST_F(PopupCommands, WordCountSearchesTheVersePaneAsEditedNotTheFile)
{
    // The verse is appended to the pane only; the file on disk still holds two verses.
    form->Memo1->lines().append("2:1 " + arabic::bism + arabic::lam);
    form->Edit1->setBytes(arabic::bism);
    form->Edit1->selectAll();
    record.popupPick = QStringLiteral("Word Count");
    // The entry line is not a scroll area, so the click goes to the field itself; x = 5 is near
    // its left edge.
    rightClick(*form->Edit1, QPoint(5, form->Edit1->height() / 2));

    // The pane's lines come back with "\r\n" after each, the appended one included.
    const std::string edited = verses + "2:1 " + arabic::bism + arabic::lam + "\r\n";
    TextLines expected;
    nuvrek::words(arabic::bism, TextLines(edited), expected);
    EXPECT_EQ(form->Memo2->lines().text(), expected.bytes());
    // This proves the expected text counts the appended verse. A form that read the two-verse file
    // instead would not match it.
    EXPECT_NE(expected.bytes().find("Total Verses = 3"), std::string::npos);
}

TEST_F(PopupCommands, TheEntryLinesSelectionIsUsedAlthoughTheVersePaneHasOne)
{
    form->Edit1->setBytes(arabic::allah + " " + arabic::bism);
    // The verse pane has both the focus and a selection before the right click on the entry line.
    form->Memo1->setFocus(Qt::OtherFocusReason);
    select(*form->Memo1, 0, 12);
    record.popupPick = QStringLiteral("Nuvrek");

    // The entry line did not have the focus: it selects its whole text.
    rightClick(*form->Edit1, QPoint(form->Edit1->width() - 10, form->Edit1->height() / 2));

    EXPECT_EQ(form->Memo2->lines().text(), reportOf(valueReport, arabic::allah + " " + arabic::bism));
    EXPECT_EQ(form->PopupMenu1->popupComponent(), form->Edit1);
    EXPECT_TRUE(form->Edit1->hasFocus());
    // The verse pane's selection is left as it was.
    EXPECT_EQ(form->Memo1->selectionEnd(), 12);
}

TEST_F(PopupCommands, EntriesChosenWithThePickerThenARightClickOnTheEntryLineCoverEveryEntry)
{
    form->ComboBox1->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(form->ComboBox1, Qt::Key_Down);
    // The focus must stay on the picker, so the right click is what moves it to the entry line and
    // selects all three entries.
    ASSERT_TRUE(form->ComboBox1->hasFocus());
    const std::string chosen = arabic::alefMadda + arabic::alefHamzaAbove + arabic::wawHamza;
    ASSERT_EQ(form->Edit1->bytes(), chosen);

    record.popupPick = QStringLiteral("Nuvrek");
    rightClick(*form->Edit1, QPoint(5, form->Edit1->height() / 2));
    EXPECT_EQ(form->Memo2->lines().text(), reportOf(valueReport, chosen));
}

// The horizontal place of the caret position `position` in the field.
int xOfPosition(nuvrek::ui::Field& field, int position)
{
    // Every x across the field's middle row is tried, and the x values that put the caret at
    // `position` are averaged. For example, if x 20 to 26 give position 2, the sum is 161 over 7
    // hits, giving 23. If no x gives the position, the result is -1.
    int sum = 0, found = 0;
    for (int x = 0; x < field.width(); ++x)
        if (field.cursorPositionAt(QPoint(x, field.height() / 2)) == position) {
            sum += x;
            ++found;
        }
    return found ? sum / found : -1;
}

TEST_F(PopupCommands, APartOfTheEntryLineSelectedWithTheMouseIsKept)
{
    form->Edit1->setBytes("abcdef");
    QWindow* window = form->windowHandle();
    const auto inWindow = [&](int position) {
        return window->mapFromGlobal(
            form->Edit1->mapToGlobal(QPoint(xOfPosition(*form->Edit1, position), form->Edit1->height() / 2)));
    };
    // Pressing at position 1 and releasing at 4 selects positions 1 to 4, which is "bcd". The move
    // through 3 makes the press a drag.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inWindow(1));
    QTest::mouseMove(window, inWindow(3));
    QTest::mouseMove(window, inWindow(4));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow(4));
    ASSERT_EQ(form->Edit1->selectedBytes(), "bcd");

    record.popupPick = QStringLiteral("Letters");
    // The right click lands inside the selection, at position 2, which must not collapse it.
    rightClick(*form->Edit1, QPoint(xOfPosition(*form->Edit1, 2), form->Edit1->height() / 2));

    EXPECT_EQ(form->Memo2->lines().text(), reportOf(letterReport, "bcd"));
    EXPECT_EQ(form->Edit1->selectedBytes(), "bcd");
}

// Where a control takes mouse clicks: a pane on its viewport.
QWidget& clickSurface(QWidget& control)
{
    // Panes take mouse clicks on their viewport, while a control that is not a scroll area takes
    // them itself.
    if (auto* pane = qobject_cast<QAbstractScrollArea*>(&control))
        return *pane->viewport();
    return control;
}

struct ElsewhereCase {
    const char* name;
    // The parameters exist before SetUp builds any form, so each case holds a captureless function
    // that picks the control from the form once it exists.
    QWidget* (*control)(TForm1& form);
};

class WordFrequencyElsewhere : public PopupCommands, public ::testing::WithParamInterface<ElsewhereCase> {};

TEST_P(WordFrequencyElsewhere, ChangesNothing)
{
    // Each of the three controls gets its own text and selection, so any change the command made
    // would show in the snapshot.
    form->Memo2->lines().setText("report " + arabic::bism + "\r\nsecond line\r\n");
    select(*form->Memo2, 2, 12);
    select(*form->Memo1, 4, 7);
    form->Edit1->setBytes(arabic::allah);
    form->Edit1->setSelection(1, 2);
    QWidget& control = *GetParam().control(*form);
    control.setFocus(Qt::OtherFocusReason);
    // The entry line drops its selection when it loses the focus, after the event.
    uitest::processEvents();
    // The entry line's selection is set again after its loss of focus cleared it, so `before`
    // holds a selection to lose.
    form->Edit1->setSelection(1, 2);
    const Snapshot before = snapshot();

    record.popupPick = QStringLiteral("Word Frequency");
    rightClick(clickSurface(control), QPoint(5, 5));

    EXPECT_EQ(form->PopupMenu1->popupComponent(), &control);
    // From the report pane or the entry line, Word Frequency changes no text and no selection.
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Controls, WordFrequencyElsewhere,
                         ::testing::Values(ElsewhereCase{"report_pane", [](TForm1& f) -> QWidget* { return f.Memo2; }},
                                           ElsewhereCase{"entry_line", [](TForm1& f) -> QWidget* { return f.Edit1; }}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct KeyboardCase {
    const char* name;
    QWidget* (*control)(TForm1& form);
};

class ContextMenuKey : public PopupCommands, public ::testing::WithParamInterface<KeyboardCase> {};

// The request the window system sends to the focused control for the key.
TEST_P(ContextMenuKey, OpensTheMenuAtTheControlsTopLeftCorner)
{
    QWidget& control = *GetParam().control(*form);
    control.setFocus(Qt::TabFocusReason);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(3, 3), control.mapToGlobal(QPoint(3, 3)));
    // The request goes to whatever widget really has the focus, as the window system would send
    // it, not to the control named in the case.
    QApplication::sendEvent(QApplication::focusWidget(), &request);

    ASSERT_EQ(record.popupShownAt.size(), 1u);
    // The menu opens at the control's top-left corner, not at the (3, 3) the request carried.
    EXPECT_EQ(record.popupShownAt[0], control.mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(form->PopupMenu1->popupComponent(), &control);
}

// Shift+F10 asks for the same menu, for keyboards without a Menu key, and
// types nothing.
TEST_P(ContextMenuKey, ShiftF10OpensTheSameMenu)
{
    QWidget& control = *GetParam().control(*form);
    control.setFocus(Qt::TabFocusReason);
    const Snapshot before = snapshot();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);

    ASSERT_EQ(record.popupShownAt.size(), 1u);
    EXPECT_EQ(record.popupShownAt[0], control.mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(form->PopupMenu1->popupComponent(), &control);
    // Shift+F10 leaves every text and selection as it was, so no character was typed.
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Controls, ContextMenuKey,
                         ::testing::Values(KeyboardCase{"verse_pane", [](TForm1& f) -> QWidget* { return f.Memo1; }},
                                           KeyboardCase{"report_pane", [](TForm1& f) -> QWidget* { return f.Memo2; }},
                                           KeyboardCase{"entry_line", [](TForm1& f) -> QWidget* { return f.Edit1; }}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// F10 enters the menu bar from a pane or the entry line, its first menu
// open; Escape goes back, and nothing was typed.
TEST_F(PopupCommands, F10EntersTheMenuBar)
{
    for (QWidget* control : std::initializer_list<QWidget*>{form->Memo1, form->Memo2, form->Edit1}) {
        SCOPED_TRACE(control->objectName().toStdString());
        control->setFocus(Qt::TabFocusReason);
        const Snapshot before = snapshot();
        QTest::keyClick(control, Qt::Key_F10);
        // F10 makes the menu bar active, with Window1 as its active menu, and opens it.
        EXPECT_EQ(form->menuBar()->activeAction(), form->Window1->menuAction());
        EXPECT_TRUE(form->Window1->isVisible());
        // The first Escape closes the open menu and leaves the bar active; the second leaves the
        // bar.
        QTest::keyClick(form->Window1, Qt::Key_Escape);
        QTest::keyClick(form->menuBar(), Qt::Key_Escape);
        EXPECT_FALSE(form->Window1->isVisible());
        EXPECT_TRUE(record.popupShownAt.empty());
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(PopupCommands, TheEntryLineReachedByTabReportsItsWholeText)
{
    form->Edit1->setBytes(arabic::bism + " " + arabic::allah);
    form->Edit1->setSelection(0, 1);
    form->Memo1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    ASSERT_TRUE(form->Edit1->hasFocus());

    record.popupPick = QStringLiteral("Letters");
    // A keyboard request at the field's top-left, sent straight to the entry line.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), form->Edit1->mapToGlobal(QPoint()));
    QApplication::sendEvent(form->Edit1, &request);
    EXPECT_EQ(form->Memo2->lines().text(), reportOf(letterReport, arabic::bism + " " + arabic::allah));
}

// The menu as the user sees it, shown modally at the mouse.
TEST_F(PopupCommands, TheRealMenuShowsTheFourItemsAtTheMouseAndRunsThePickedOne)
{
    record.realPopup = true;
    select(*form->Memo1, 4, 7);
    struct Seen {
        bool shown = false;
        QStringList items;
        bool allEnabled = true, anyShortcut = false;
        QPoint at;
    } seen;
    // The zero-delay call runs inside the menu's modal loop once it spins. It records what the
    // menu shows, then picks an item with the keys. Two Down presses land on the second item,
    // Letters, which is the report the last checks expect.
    QTimer::singleShot(0, form.get(), [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // If the popup is not a menu, `seen.shown` stays false, and the guard timer in rightClick
        // closes the popup.
        if (!menu)
            return;
        seen.shown = menu == form->PopupMenu1;
        seen.at = menu->pos();
        for (const QAction* item : menu->actions()) {
            seen.items << item->text();
            seen.allEnabled = seen.allEnabled && item->isEnabled();
            seen.anyShortcut = seen.anyShortcut || !item->shortcut().isEmpty();
        }
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Near the left edge, so that the menu has room on the screen where it opens.
    const QPoint at(20, pastTheEndOfLine(*form->Memo1, 1).y());
    rightClick(*form->Memo1->viewport(), at);

    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.items, (QStringList{QStringLiteral("Nuvrek"), QStringLiteral("Letters"),
                                       QStringLiteral("Word Count"), QStringLiteral("Word Frequency")}));
    EXPECT_TRUE(seen.allEnabled);
    EXPECT_FALSE(seen.anyShortcut);
    // The menu's top-left is the click point in global coordinates.
    EXPECT_EQ(seen.at, form->Memo1->viewport()->mapToGlobal(at));
    EXPECT_EQ(form->Memo2->lines().text(), reportOf(letterReport, arabic::bism));
    // No popup is left open after the pick.
    EXPECT_FALSE(QApplication::activePopupWidget());
}

}  // namespace
