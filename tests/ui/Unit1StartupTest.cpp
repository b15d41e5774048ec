// Tests of the main window's start-up: the verse file, the controls, the menus and the tab order.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Arabic.h"
#include "WindowTestSupport.h"
#include "core/letters/LetterTable.h"
#include "core/text/VerseFile.h"
#include "ui/CodePage.h"
#include "ui/Field.h"
#include "ui/OwnerDrawComboBox.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/WindowFonts.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::ui::createWindows;
using nuvrek::ui::TForm1;
using uitest::faceOf;
using uitest::FontFace;

// The font setting the panes get at start-up.
const FontFace arial16{QStringLiteral("Arial"), 16};
// The first number pane's designed font, seen when start-up stops before applying the settings.
const FontFace arial12{QStringLiteral("Arial"), 12};
// The window's own font, which the remaining number tools keep until the settings reach them.
const FontFace windowFont{QStringLiteral("MS Sans Serif"), 8};

std::vector<QWidget*> numberTools(const TForm1& form)
{
    return {form.Memo3, form.Memo4, form.Edit2, form.Label1, form.Button1, form.Button2, form.Button3};
}

std::vector<QWidget*> textTools(const TForm1& form)
{
    return {form.Memo1, form.Memo2, form.Edit1, form.ComboBox1};
}

// Text mode means all four text tools are shown and all seven number tools are hidden. The class
// name in each message tells which control failed.
void expectTextMode(const TForm1& form)
{
    for (const QWidget* control : textTools(form))
        EXPECT_FALSE(control->isHidden()) << control->metaObject()->className();
    for (const QWidget* control : numberTools(form))
        EXPECT_TRUE(control->isHidden()) << control->metaObject()->className();
}

// No form is built here. Each test writes the verse file it needs and then calls createWindows.
class StartUp : public ::testing::Test {
protected:
    uitest::WorkingFolder folder;
    uitest::RecordingSeams record;
};

// Lines ended by CR LF, LF and CR, a LF CR pair (an empty line between), and a
// zero byte after which nothing counts.
const std::string verseBytes = "1:1 " + arabic::bism + "\r\n1:2 " + arabic::allah + "\n1:3\r1:4\n\r1:5"
                               + std::string(1, '\0') + "after the zero\r\n";

// Every line ending becomes CR LF, an LF CR pair yields the empty fifth line (line(4)), and the
// zero byte ends the text. The last line, 1:5, therefore has no break after it, which gives 6
// lines.
TEST_F(StartUp, LoadsTheVerseFileAndGivesTheFontSettingsToThePanesAndNumberTools)
{
    folder.writeVerseFile(verseBytes);
    const nuvrek::ui::Windows windows = createWindows(record.seams());
    const TForm1& form = *windows.Form1;

    EXPECT_TRUE(record.errors.empty());
    EXPECT_EQ(form.Memo1->lines().text(),
              "1:1 " + arabic::bism + "\r\n1:2 " + arabic::allah + "\r\n1:3\r\n1:4\r\n\r\n1:5");
    EXPECT_EQ(form.Memo1->lines().count(), 6);
    EXPECT_EQ(form.Memo1->lines().line(4), "");
    expectTextMode(form);

    EXPECT_EQ(form.fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(form.fontSize(), 16);
    for (const QWidget* control : {static_cast<QWidget*>(form.Memo1), static_cast<QWidget*>(form.Memo2),
                                   static_cast<QWidget*>(form.Edit1), static_cast<QWidget*>(form.ComboBox1)})
        EXPECT_EQ(faceOf(*control), arial16);
    for (const QWidget* control : numberTools(form))
        EXPECT_EQ(faceOf(*control), arial16) << control->metaObject()->className();
    // The verse and report panes use the Arabic charset, the first number pane Turkish and the
    // second the standard one.
    EXPECT_EQ(form.Memo1->charset(), nuvrek::ui::Charset::arabic);
    EXPECT_EQ(form.Memo2->charset(), nuvrek::ui::Charset::arabic);
    EXPECT_EQ(form.Memo3->charset(), nuvrek::ui::Charset::turkish);
    EXPECT_EQ(form.Memo4->charset(), nuvrek::ui::Charset::standard);
}

// The error must come while no top-level window is visible. After that the form still shows,
// starts in text mode, and no second error follows.
TEST_F(StartUp, MissingVerseFileShowsOneErrorBeforeTheWindowAndStopsFormCreateAfterLoading)
{
    nuvrek::ui::Seams seams = record.seams();
    std::vector<bool> mainWindowVisibleAtError;  // any window visible when the error came
    // The recording handler is kept so the wrapper can note visibility and then still hand the
    // message to it.
    const auto recordError = seams.showError;
    seams.showError = [&](const QString& message) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        mainWindowVisibleAtError.push_back(
            std::any_of(windows.begin(), windows.end(), [](const QWidget* window) { return window->isVisible(); }));
        recordError(message);
    };
    const nuvrek::ui::Windows windows = createWindows(seams);
    TForm1& form = *windows.Form1;

    ASSERT_EQ(record.errors, std::vector<QString>{QStringLiteral("Cannot open file arabic.txt.")});
    EXPECT_EQ(mainWindowVisibleAtError, std::vector<bool>{false});

    EXPECT_EQ(form.Memo1->lines().text(), "");
    // The count is 0 here, while the designed report pane holds one empty line (see
    // ControlsHoldTheirDesignedContents).
    EXPECT_EQ(form.Memo1->lines().count(), 0);
    EXPECT_EQ(faceOf(*form.Memo1), arial16);
    // Steps 4 and 5 did not run: the designed fonts stay.
    EXPECT_EQ(faceOf(*form.Memo2), arial16);
    EXPECT_EQ(faceOf(*form.Memo3), arial12);
    for (const QWidget* control : {static_cast<QWidget*>(form.Memo4), static_cast<QWidget*>(form.Edit2),
                                   static_cast<QWidget*>(form.Label1), static_cast<QWidget*>(form.Button1),
                                   static_cast<QWidget*>(form.Button2), static_cast<QWidget*>(form.Button3)})
        EXPECT_EQ(faceOf(*control), windowFont) << control->metaObject()->className();

    // Step 1 did run, and start-up goes on.
    ASSERT_NE(windows.OKRightDlg, nullptr);
    ASSERT_NE(windows.Form3, nullptr);
    form.show();
    uitest::processEvents();
    EXPECT_TRUE(form.isVisible());
    expectTextMode(form);
    EXPECT_EQ(record.errors.size(), 1u);
}

// An empty verse file loads without an error. At the designed outer size of 547 x 366, both panes
// get (366 - 100) / 2 = 133.
TEST_F(StartUp, WindowShowsAsDesigned)
{
    folder.writeVerseFile("");
    const nuvrek::ui::Windows windows = createWindows(record.seams());
    TForm1& form = *windows.Form1;
    form.show();
    uitest::processEvents();

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Nuvrek"));
    EXPECT_EQ(form.frameGeometry(), QRect(194, 168, 547, 366));
    EXPECT_EQ(faceOf(form), windowFont);
    // Shown at its designed size, the window has been laid out for it.
    EXPECT_EQ(form.Memo1->geometry(), QRect(10, 50, 517, 133));
    EXPECT_EQ(form.Memo2->geometry(), QRect(10, 183, 517, 133));
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(StartUp, ControlsHoldTheirDesignedContents)
{
    folder.writeVerseFile("");
    const nuvrek::ui::Windows windows = createWindows(record.seams());
    const TForm1& form = *windows.Form1;

    EXPECT_EQ(form.Memo1->lines().text(), "");
    // The designed report pane holds one empty line, so its text is a lone CR LF.
    EXPECT_EQ(form.Memo2->lines().text(), "\r\n");
    EXPECT_EQ(form.Memo2->lines().count(), 1);
    EXPECT_EQ(form.Memo3->lines().text(), "Enter the number\r\n");
    EXPECT_EQ(form.Memo4->lines().text(), "Results\r\n");
    EXPECT_EQ(form.Edit1->bytes(), "");
    EXPECT_EQ(form.Edit2->bytes(), "19");
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Divide to"));
    EXPECT_EQ(form.Button1->text(), QStringLiteral("Divide"));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("Pelvun Series"));
    EXPECT_EQ(form.Button3->text(), QStringLiteral("Clear"));
    EXPECT_EQ(form.Button1->size(), QSize(67, 33));
    EXPECT_EQ(form.Button2->size(), QSize(137, 33));
    EXPECT_EQ(form.Button3->size(), QSize(75, 33));

    // Each combo entry, encoded back to the Arabic charset, must equal the letter table's entry at
    // the same index, and the first entry is the one selected.
    ASSERT_EQ(form.ComboBox1->count(), nuvrek::letterTableSize);
    for (int i = 0; i < nuvrek::letterTableSize; ++i)
        EXPECT_EQ(nuvrek::ui::encodeText(form.ComboBox1->itemText(i), nuvrek::ui::Charset::arabic),
                  nuvrek::letterTableEntry(i))
            << "entry " << i;
    EXPECT_EQ(form.ComboBox1->currentIndex(), 0);
    EXPECT_FALSE(form.ComboBox1->isEditable());
    // Left to right is checked for these three, the controls that hold Arabic text.
    for (const QWidget* control :
         {static_cast<QWidget*>(form.Memo1), static_cast<QWidget*>(form.Memo2), static_cast<QWidget*>(form.Edit1)})
        EXPECT_EQ(control->layoutDirection(), Qt::LeftToRight);
}

// The bar holds three actions: the Window submenu, Font as a plain command with no submenu, and
// the Study submenu last. The submenus' items are checked in order, and none of the three window
// commands has a shortcut.
TEST_F(StartUp, MainMenuHasWindowWithTwoItemsAndFontAsACommand)
{
    folder.writeVerseFile("");
    const nuvrek::ui::Windows windows = createWindows(record.seams());
    const TForm1& form = *windows.Form1;

    const QList<QAction*> bar = form.menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("Window"));
    EXPECT_EQ(bar[0]->menu(), form.Window1);
    EXPECT_EQ(bar[1], form.Font1);
    // The Study window's menu comes after the others.
    EXPECT_EQ(bar[2]->text(), QStringLiteral("Study"));
    EXPECT_EQ(bar[2]->menu(), form.Study1);
    const QList<QAction*> study = form.Study1->actions();
    ASSERT_EQ(study.size(), 4);
    EXPECT_EQ(study[0], form.VerseTable1);
    EXPECT_EQ(study[1], form.WordTable1);
    EXPECT_EQ(study[2], form.LetterChart1);
    EXPECT_EQ(study[3], form.Spread1);
    EXPECT_EQ(form.VerseTable1->text(), QStringLiteral("Verse Table"));
    EXPECT_EQ(form.WordTable1->text(), QStringLiteral("Word Table"));
    EXPECT_EQ(form.LetterChart1->text(), QStringLiteral("Letter Chart"));
    EXPECT_EQ(form.Spread1->text(), QStringLiteral("Spread"));
    EXPECT_EQ(form.Font1->text(), QStringLiteral("Font"));
    EXPECT_EQ(form.Font1->menu(), nullptr);

    const QList<QAction*> items = form.Window1->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], form.Statistics1);
    EXPECT_EQ(items[1], form.Divide1);
    EXPECT_EQ(form.Statistics1->text(), QStringLiteral("Statistics"));
    EXPECT_EQ(form.Divide1->text(), QStringLiteral("Divide"));
    for (const QAction* action : {form.Statistics1, form.Divide1, form.Font1})
        EXPECT_TRUE(action->shortcut().isEmpty());
}

// Starting at the entry line, the walk follows the focus chain and keeps only the designed
// widgets, in the order met.
TEST_F(StartUp, TabOrderRunsAsDesigned)
{
    folder.writeVerseFile("");
    const nuvrek::ui::Windows windows = createWindows(record.seams());
    const TForm1& form = *windows.Form1;
    const std::vector<QWidget*> designed = {form.Edit1, form.ComboBox1, form.Memo2, form.Memo3,   form.Memo4,
                                            form.Edit2, form.Button1,   form.Memo1, form.Button2, form.Button3};

    std::vector<QWidget*> order;
    QWidget* widget = form.Edit1;
    do {
        if (std::find(designed.begin(), designed.end(), widget) != designed.end())
            order.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != form.Edit1 && order.size() <= designed.size());
    EXPECT_EQ(order, designed);
}

}  // namespace
