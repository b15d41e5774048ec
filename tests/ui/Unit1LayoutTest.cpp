// Tests of the main window's layout for its outer size.
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

#include "NamedRows.h"
#include "WindowTestSupport.h"
#include "ui/Field.h"
#include "ui/OwnerDrawComboBox.h"
#include "ui/Unit1.h"
#include "ui/WindowGeometry.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::ui::TForm1;

// SetUp never shows the form, so each test drives layOut directly with the outer size it wants.
class Layout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A one-line verse file, so the constructor loads without an error.
        folder.writeVerseFile("1:1 \xC8\xD3\xE3\r\n");
        form = std::make_unique<TForm1>(record.seams());
    }

    uitest::WorkingFolder folder;
    uitest::RecordingSeams record;
    std::unique_ptr<TForm1> form;
};

// What the layout gives for an outer height; the width is 547 throughout.
struct HeightCase {
    const char* name;
    int H;
    int memo1Height, memo2Top, memo2Height;
    int memo3Height, memo4Top;
    int rowTop;  // divisor field and buttons; the label sits 5 lower
};

class LayoutForHeight : public Layout, public ::testing::WithParamInterface<HeightCase> {};

// At width 547 the four panes are 517 wide from x 10, and the entry line is 447 wide from x 72.
// The label, divisor field and buttons sit in one row, with 5 after the label, 5 after the 50-wide
// field, and 10 between buttons.
TEST_P(LayoutForHeight, PlacesEveryControl)
{
    const HeightCase& c = GetParam();
    form->layOut(547, c.H);

    EXPECT_EQ(form->Memo1->geometry(), QRect(10, 50, 517, c.memo1Height));
    EXPECT_EQ(form->Memo2->geometry(), QRect(10, c.memo2Top, 517, c.memo2Height));
    EXPECT_EQ(form->Edit1->geometry(), QRect(72, 8, 447, 32));
    EXPECT_EQ(form->ComboBox1->geometry(), QRect(16, 8, 49, 30));

    EXPECT_EQ(form->Memo3->geometry(), QRect(10, 20, 517, c.memo3Height));
    EXPECT_EQ(form->Memo4->geometry(), QRect(10, c.memo4Top, 517, c.memo3Height));
    const int label = form->Label1->width();
    // The label takes its size hint's width, and every later x in the row depends on it.
    EXPECT_EQ(label, form->Label1->sizeHint().width());
    EXPECT_EQ(form->Label1->pos(), QPoint(10, c.rowTop + 5));
    EXPECT_EQ(form->Edit2->geometry(), QRect(10 + label + 5, c.rowTop, 50, form->Edit2->heightForFont()));
    EXPECT_EQ(form->Button1->geometry(), QRect(10 + label + 50 + 10, c.rowTop, 67, 33));
    EXPECT_EQ(form->Button2->geometry(), QRect(10 + label + 50 + 10 + 67 + 10, c.rowTop, 137, 33));
    EXPECT_EQ(form->Button3->geometry(), QRect(10 + label + 50 + 10 + 67 + 10 + 137 + 10, c.rowTop, 75, 33));
    EXPECT_TRUE(record.errors.empty());
}

// The verse pane gets half of H minus 100 and the report pane the rest. Each number pane gets half
// of H minus 150. At 366 that is 133 and 133, and 108 for both number panes. The row lies 5 below
// the first number pane's bottom (20 + 108 + 5 = 133), and the second number pane starts 35 below
// the row. Each half listed here goes to its even neighbour.
INSTANTIATE_TEST_SUITE_P(OuterHeights, LayoutForHeight,
                         ::testing::Values(HeightCase{"designed_366", 366, 133, 183, 133, 108, 168, 133},
                                           // 133.5 goes to 134, and 108.5 to 108
                                           HeightCase{"halves_367", 367, 134, 184, 133, 108, 168, 133},
                                           // 134.5 goes to 134, and 109.5 to 110
                                           HeightCase{"halves_369", 369, 134, 184, 135, 110, 170, 135}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Layout, WidthFollowsTheOuterWidth)
{
    form->layOut(800, 366);
    EXPECT_EQ(form->Memo1->width(), 770);
    EXPECT_EQ(form->Memo2->width(), 770);
    EXPECT_EQ(form->Memo3->width(), 770);
    EXPECT_EQ(form->Memo4->width(), 770);
    EXPECT_EQ(form->Edit1->width(), 700);
    EXPECT_EQ(form->Edit2->width(), 50);
    EXPECT_EQ(form->ComboBox1->geometry(), QRect(16, 8, 49, 30));
}

// Zero, one-pixel, lopsided and negative sizes must give no exception and no negative width or
// height.
TEST_F(Layout, TinyWindowGivesEmptySizesAndNoError)
{
    const QSize sizes[] = {{0, 0}, {1, 1}, {20, 600}, {600, 20}, {-5, -5}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        EXPECT_NO_THROW(form->layOut(size.width(), size.height()));
        for (const QWidget* control : {static_cast<QWidget*>(form->Memo1), static_cast<QWidget*>(form->Memo2),
                                       static_cast<QWidget*>(form->Memo3), static_cast<QWidget*>(form->Memo4),
                                       static_cast<QWidget*>(form->Edit1)}) {
            EXPECT_GE(control->width(), 0);
            EXPECT_GE(control->height(), 0);
        }
    }
    // Shown and then resized, the window lays itself out through its own resize path, which must
    // also end without an error.
    form->show();
    form->resize(1, 1);
    uitest::processEvents();
    EXPECT_TRUE(record.errors.empty());
}

// The layout reads the window's outer size: the frame and the menu bar count.
TEST_F(Layout, ResizingTheWindowLaysItOutForItsOuterSize)
{
    // The outer size 640 x 481 includes the frame and menu bar. The verse pane gets (481 - 100) /
    // 2 = 190.5, which goes to 190, and the report pane the remaining 191 from y 240. The number
    // pane gets (481 - 150) / 2 = 165.5, which goes to 166.
    form->show();
    uitest::processEvents();
    nuvrek::ui::setOuterGeometry(*form, QRect(100, 100, 640, 481));
    uitest::processEvents();

    ASSERT_EQ(nuvrek::ui::outerSize(*form), QSize(640, 481));
    EXPECT_EQ(form->Memo1->geometry(), QRect(10, 50, 610, 190));  // 190.5 goes to 190
    EXPECT_EQ(form->Memo2->geometry(), QRect(10, 240, 610, 191));
    EXPECT_EQ(form->Memo3->geometry(), QRect(10, 20, 610, 166));  // 165.5 goes to 166
}

}  // namespace
