// Tests of the Study window by the keyboard alone: Enter on a row, sorting, Tab out of a table, the tabs, the spread bars.
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Arabic.h"
#include "StudyWindowSupport.h"
#include "ui/Field.h"
#include "ui/pane/Pane.h"
#include "ui/study/BarKeys.h"
#include "ui/study/StudyKeys.h"
#include "ui/study/StudyModel.h"
#include "ui/study/StudyWindow.h"

namespace {

using nuvrek::ui::StudyWindow;

// Three CRLF-ended lines referenced 1:1 to 1:3, so verse row 1 is "1:2 allah" and row 2 is "1:3
// bism", as the Enter cases below expect.
const std::string bismAllah = arabic::bism + " " + arabic::allah;
const std::string smallVerses = "1:1 " + bismAllah + "\r\n1:2 " + arabic::allah + "\r\n1:3 " + arabic::bism + "\r\n";

class StudyKeys : public StudyWindowFixture {
protected:
    // The order matters: start loads the verses into the main window before the Study window is
    // opened from the VerseTable1 action, and activation comes last so that key clicks reach the
    // Study window.
    StudyWindow& openActive(const std::string& verses)
    {
        start(verses);
        StudyWindow& study = open(form->VerseTable1);
        activate(study);
        return study;
    }
    // Puts the focus on `widget` and waits until it has it.
    static void focusOn(QWidget& widget)
    {
        widget.setFocus(Qt::OtherFocusReason);
        // A failed ASSERT here returns only from focusOn, so the calling test carries on and its
        // later checks then report the missing focus.
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget.hasFocus(); }));
    }
};

// Gives one number per row, in the model's current (possibly sorted) row order, from each cell's
// display data. A cell whose text is not a number reads as 0, and an empty model gives an empty
// vector.
std::vector<qlonglong> columnNumbers(const QAbstractItemModel& model, int column)
{
    std::vector<qlonglong> numbers;
    for (int row = 0; row < model.rowCount(); ++row)
        numbers.push_back(model.index(row, column).data().toLongLong());
    return numbers;
}

}  // namespace

TEST_F(StudyKeys, EnterOnARowShowsItsVerseAsADoubleClickDoes)
{
    StudyWindow& study = openActive(smallVerses);
    const StudyWidgets parts(study);
    struct Case {
        const char* name;
        StudyWindow::Tab tab;
        QTableView* view;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string contains;
        int row;
        std::string verse;
    };
    // Each case names the tab, the table, the key with its modifiers, the Contains filter, the
    // current row and the whole main-window line expected to be selected afterwards.
    const Case cases[] = {
        {"Return on a verse",
         StudyWindow::Tab::verses,
         parts.verseView,
         Qt::Key_Return,
         {},
         "",
         1,
         "1:2 " + arabic::allah},
        {"the keypad's Enter on a verse", StudyWindow::Tab::verses, parts.verseView, Qt::Key_Enter, Qt::KeypadModifier,
         "", 2, "1:3 " + arabic::bism},
        {"Return on a concordance row",
         StudyWindow::Tab::concordance,
         parts.concordanceView,
         Qt::Key_Return,
         {},
         arabic::bism,
         1,
         "1:3 " + arabic::bism},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->Memo1->lines().selectLine(0);
        // The verse cases pass an empty filter, which also clears the concordance case's filter
        // between loop rounds.
        parts.contains->setBytes(c.contains);
        study.showTab(c.tab);
        focusOn(*c.view);
        // The current index is set after the focus, on column 1 of the case's row; the key then
        // acts on that row.
        c.view->setCurrentIndex(c.view->model()->index(c.row, 1));
        QTest::keyClick(c.view, c.key, c.modifiers);
        EXPECT_EQ(std::string(form->Memo1->lines().selectedText()), c.verse);
        // The verse is shown in the main window, which comes forward with it.
        activate(study);
    }
    // Shift+Enter asks for something else, and a row must be current.
    form->Memo1->lines().selectLine(0);
    study.showTab(StudyWindow::Tab::verses);
    focusOn(*parts.verseView);
    parts.verseView->setCurrentIndex(parts.verseModel->index(2, 0));
    QTest::keyClick(parts.verseView, Qt::Key_Return, Qt::ShiftModifier);
    parts.verseView->setCurrentIndex({});
    QTest::keyClick(parts.verseView, Qt::Key_Return);
    EXPECT_EQ(std::string(form->Memo1->lines().selectedText()), "1:1 " + bismAllah);
    // The fixture's record collects any error the windows report; none is expected from these
    // keys.
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyKeys, CtrlShiftSSortsByTheCurrentColumnUpwardsThenDownwards)
{
    // Sixty generated verses give enough different numbers for a sort to be visible.
    StudyWindow& study = openActive(generatedVerses(60));
    const StudyWidgets parts(study);
    parts.contains->setBytes(arabic::lam);
    study.showTab(StudyWindow::Tab::words);
    // The word model's last column is taken as the value column; the header check guards that
    // assumption.
    const auto value = static_cast<int>(parts.wordModel->columnCount() - 1);
    ASSERT_EQ(parts.wordModel->headerData(value, Qt::Horizontal).toString(), QStringLiteral("value"));
    for (QTableView* view : {parts.verseView, parts.wordView}) {
        SCOPED_TRACE(view->objectName().toStdString());
        study.showTab(view == parts.verseView ? StudyWindow::Tab::verses : StudyWindow::Tab::words);
        const QHeaderView& header = *view->horizontalHeader();
        // No sort indicator before the first key, so the first press can only come from the
        // shortcut.
        ASSERT_EQ(header.sortIndicatorSection(), -1);
        // Column 5 of the verse table holds numbers, so columnNumbers can read it.
        const int column = view == parts.verseView ? 5 : value;
        focusOn(*view);
        view->setCurrentIndex(view->model()->index(0, column));
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(header.sortIndicatorSection(), column);
        EXPECT_EQ(header.sortIndicatorOrder(), Qt::AscendingOrder);
        std::vector<qlonglong> values = columnNumbers(*view->model(), column);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        // With equal first and last values, is_sorted would pass even if nothing was sorted, so
        // the column must show at least two values.
        ASSERT_NE(values.front(), values.back());
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(header.sortIndicatorOrder(), Qt::DescendingOrder);
        values = columnNumbers(*view->model(), column);
        EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
        // Once more: upwards again.
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(header.sortIndicatorOrder(), Qt::AscendingOrder);
    }
    // Every table that sorts by a header click sorts by the key.
    for (QTableView* view : study.findChildren<QTableView*>()) {
        SCOPED_TRACE(view->objectName().toStdString());
        const auto actions = view->actions();
        const bool hasKey = std::any_of(actions.begin(), actions.end(), [](const QAction* action) {
            return action->shortcut() == QKeySequence(nuvrek::ui::sortByColumnKey);
        });
        EXPECT_EQ(hasKey, view->isSortingEnabled());
    }
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyKeys, TabLeavesEveryTableAndCtrlTabOrCtrlPageKeysSwitchTabs)
{
    StudyWindow& study = openActive(smallVerses);
    const StudyWidgets parts(study);
    // With tab-key navigation off, Tab leaves the table instead of moving to the next cell, and
    // the current cell stays where it was.
    for (QTableView* view : study.findChildren<QTableView*>())
        EXPECT_FALSE(view->tabKeyNavigation()) << view->objectName().toStdString();
    focusOn(*parts.verseView);
    parts.verseView->setCurrentIndex(parts.verseModel->index(0, 0));
    QTest::keyClick(parts.verseView, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), parts.verseView);
    EXPECT_EQ(parts.verseView->currentIndex(), parts.verseModel->index(0, 0));
    focusOn(*parts.verseView);
    QTest::keyClick(parts.verseView, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), parts.verseView);
    EXPECT_EQ(parts.verseView->currentIndex(), parts.verseModel->index(0, 0));

    // From a table and from a field alike; one tab a key, round the ends.
    const int last = parts.tabs->count() - 1;
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int from;
        int to;
    };
    // Each case sets its own starting tab, so the order of the cases does not carry state from one
    // to the next.
    const Case cases[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 0, 1},
        {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier, 1, 2},
        {"Ctrl+Shift+Tab as X11 sends it", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2, 1},
        {"Ctrl+Shift+Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 1, 0},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, 1, 0},
        {"Ctrl+PgUp round to the last", Qt::Key_PageUp, Qt::ControlModifier, 0, last},
        {"Ctrl+Tab round to the first", Qt::Key_Tab, Qt::ControlModifier, last, 0},
    };
    // The same keys are tried with the focus in a table and in the Contains field.
    for (QWidget* focus : {static_cast<QWidget*>(parts.verseView), static_cast<QWidget*>(parts.contains)})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(focus->objectName().toStdString());
            parts.tabs->setCurrentIndex(c.from);
            // For the table round, the focus goes to the page of the starting tab, which is
            // whatever widget that tab shows.
            focusOn(focus == parts.verseView ? *parts.tabs->currentWidget() : *focus);
            QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
            EXPECT_EQ(parts.tabs->currentIndex(), c.to);
        }
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StudyKeys, TheArrowKeysWalkTheSpreadBarsAndEnterOrSpaceChoosesOne)
{
    // Every line carries a reference, so the spread has one bar per chapter.
    start(generatedVerses(100, References::everyLine, 15));
    StudyWindow& study = open(form->Spread1);
    activate(study);
    const StudyWidgets parts(study);
    parts.contains->setBytes(arabic::beh);
    QChartView& view = *parts.spreadTab->chartView;
    // The bar keys live in a child named "spreadKeys"; its current bar and frame are read
    // directly.
    const auto& keys = *studyChild<nuvrek::ui::BarKeys>(study, "spreadKeys");
    const QBarSet& bars = *parts.spreadTab->series->barSets().front();
    ASSERT_EQ(bars.count(), 7);
    focusOn(view);
    ASSERT_EQ(keys.currentBar(), 0);
    // The frame stands on the current bar, across the plot's height.
    const auto framesBar = [&](int bar) {
        if (!keys.mark().isVisible())
            return false;
        const QRectF frame = keys.mark().rect();
        const QPointF middle = view.chart()->mapToPosition(QPointF(bar, 0), parts.spreadTab->series);
        const QPointF nextMiddle = view.chart()->mapToPosition(QPointF(bar + 1, 0), parts.spreadTab->series);
        return frame.left() < middle.x() && middle.x() < frame.right() && frame.right() < nextMiddle.x()
               && frame.top() == view.chart()->plotArea().top() && frame.bottom() == view.chart()->plotArea().bottom();
    };
    EXPECT_TRUE(framesBar(0));
    struct Step {
        Qt::Key key;
        int current;
        std::optional<std::int32_t> chosen;
    };
    // Traced: Left at bar 0 and Right at bar 6 stay put; moving keeps the chosen bar. Space on bar
    // 0, then Enter on that same chosen bar, clears the choice.
    const Step steps[] = {
        {Qt::Key_Left, 0, {}}, {Qt::Key_Right, 1, {}}, {Qt::Key_Right, 2, {}}, {Qt::Key_Return, 2, 2},
        {Qt::Key_End, 6, 2},   {Qt::Key_Right, 6, 2},  {Qt::Key_Space, 6, 6},  {Qt::Key_Home, 0, 6},
        {Qt::Key_Space, 0, 0}, {Qt::Key_Enter, 0, {}},
    };
    for (const Step& step : steps) {
        // The key's name is the caller's to free.
        const std::unique_ptr<char[]> keyName(QTest::toString(step.key));
        SCOPED_TRACE(keyName.get());
        // Enter is the keypad key, so it is sent with the keypad modifier, as a real keypad would
        // send it.
        QTest::keyClick(&view, step.key, step.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(keys.currentBar(), step.current);
        EXPECT_EQ(study.chosenBar(), step.chosen);
        EXPECT_TRUE(framesBar(step.current));
    }
    // A chosen bar narrows the verses as a click does.
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(parts.chosenBarLabel->text(), QStringLiteral("only chapter 2"));
    // The frame goes with the focus.
    focusOn(*parts.contains);
    EXPECT_FALSE(keys.mark().isVisible());
    // The current bar survives losing the focus: it is still bar 1 when the frame comes back.
    focusOn(view);
    EXPECT_TRUE(framesBar(1));
    EXPECT_TRUE(record.errors.empty());
}
