// Tests of the Results dialog and the blank window, and that only the main window ever shows.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include <ostream>

#include <functional>
#include <string>

#include "NamedRows.h"
#include "WindowTestSupport.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::ui::TForm3;
using nuvrek::ui::TOKRightDlg;

// The dialog has a fixed 384 by 179 size (its minimum and maximum are equal), no minimize or
// maximize button, OK as the default button, an empty memo with both scroll bars always on, and
// focus moving from OK to the memo.
TEST(ResultsDialog, IsBuiltAsDesigned)
{
    // The dialog takes a handler for a message text; these tests pass one that does nothing.
    TOKRightDlg dialog([](const QString&) {});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Results"));
    EXPECT_EQ(dialog.minimumSize(), QSize(384, 179));
    EXPECT_EQ(dialog.maximumSize(), QSize(384, 179));
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(dialog.OKBtn->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.OKBtn->geometry(), QRect(300, 8, 75, 25));
    EXPECT_TRUE(dialog.OKBtn->isDefault());
    EXPECT_EQ(dialog.Memo1->geometry(), QRect(16, 8, 273, 145));
    EXPECT_EQ(dialog.Memo1->lines().text(), "");
    EXPECT_EQ(dialog.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(dialog.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(dialog.OKBtn->nextInFocusChain(), dialog.Memo1);
}

// One way of closing the dialog, with a name that becomes the test's suffix.
struct CloseCase {
    const char* name;
    std::function<void(TOKRightDlg&)> close;
};

class ClosingTheResultsDialog : public ::testing::TestWithParam<CloseCase> {};

// Every way of closing hides the dialog and empties its memo but does not destroy it; the QPointer
// would turn null if the dialog were deleted, which ASSERT_FALSE checks before the dialog is used
// again.
TEST_P(ClosingTheResultsDialog, HidesItAndEmptiesItsPane)
{
    QPointer<TOKRightDlg> dialog = new TOKRightDlg([](const QString&) {});
    dialog->show();
    // Lets the dialog finish showing before text goes into the memo, so closing starts from a
    // visible, filled dialog.
    uitest::processEvents();
    dialog->Memo1->lines().append("some text");

    GetParam().close(*dialog);
    uitest::processEvents();

    ASSERT_FALSE(dialog.isNull());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Memo1->lines().text(), "");
    // The dialog has no parent, so the test deletes it itself.
    delete dialog.data();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingTheResultsDialog,
    ::testing::Values(CloseCase{"ok_button", [](TOKRightDlg& d) { d.OKBtn->click(); }},
                      CloseCase{"enter_presses_ok", [](TOKRightDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }},
                      CloseCase{"escape", [](TOKRightDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
                      CloseCase{"frame_close_button", [](TOKRightDlg& d) { d.close(); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The dialog is first moved to the top-left corner, so it can only end up centred if showing it
// centres it; a distance of up to 2 pixels is allowed.
TEST(ResultsDialog, ShowsAtTheCentreOfTheScreen)
{
    TOKRightDlg dialog([](const QString&) {});
    dialog.move(0, 0);
    dialog.show();
    // A window manager frames the dialog after it is shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The short wait lets the frame's geometry settle before it is measured.
    QTest::qWait(50);
    const QPoint centre = dialog.screen()->availableGeometry().center();
    EXPECT_LE((dialog.frameGeometry().center() - centre).manhattanLength(), 2)
        << "frame at " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y();
}

// The blank window's frame sits at 192,107 and is 544 by 375, with its own font and no child
// widgets at all.
TEST(BlankWindow, IsBuiltAsDesigned)
{
    TForm3 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    (void)QTest::qWaitFor([&] { return form.frameGeometry() == QRect(192, 107, 544, 375); }, 2000);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form3"));
    EXPECT_EQ(form.frameGeometry(), QRect(192, 107, 544, 375));
    EXPECT_EQ(uitest::faceOf(form), (uitest::FontFace{QStringLiteral("MS Sans Serif"), 8}));
    EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty());
}

// After start-up only the main window is visible, and no command shows the others.
TEST(StartUpWindows, OnlyTheMainWindowIsEverVisible)
{
    // A working folder with a verse file of one verse lets start-up load, and the recording seams
    // collect errors instead of showing a box.
    uitest::WorkingFolder folder;
    folder.writeVerseFile("1:1\r\n");
    uitest::RecordingSeams record;
    const nuvrek::ui::Windows windows = nuvrek::ui::createWindows(record.seams());
    windows.Form1->show();
    uitest::processEvents();

    // Lists every top-level widget that is visible, so that any extra window that showed would
    // fail the comparison.
    auto visibleWindows = [] {
        QWidgetList visible;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                visible.push_back(window);
        return visible;
    };
    EXPECT_EQ(visibleWindows(), QWidgetList{windows.Form1.get()});
    EXPECT_FALSE(windows.OKRightDlg->isVisible());
    EXPECT_FALSE(windows.Form3->isVisible());

    // Divide1 is triggered once in the loop and once more after it, then all three buttons are
    // clicked, and still only the main window may be visible.
    for (QAction* command : {windows.Form1->Divide1, windows.Form1->Statistics1, windows.Form1->Font1})
        command->trigger();
    windows.Form1->Divide1->trigger();
    for (QPushButton* button : {windows.Form1->Button1, windows.Form1->Button2, windows.Form1->Button3})
        button->click();
    uitest::processEvents();
    EXPECT_EQ(visibleWindows(), QWidgetList{windows.Form1.get()});
    // The mirror series of the start-up text "Enter the number" fails; its
    // error goes to the error handler, not to another window.
    EXPECT_EQ(record.errors, std::vector<QString>{QStringLiteral("'Enter' is not a valid integer value.")});
}

}  // namespace
