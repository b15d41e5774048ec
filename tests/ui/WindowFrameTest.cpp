// Tests of the main window's frame: its outer rectangle, and its layout after each resize.
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "WindowTestSupport.h"
#include "ui/Field.h"
#include "ui/Unit1.h"
#include "ui/WindowGeometry.h"
#include "ui/pane/Pane.h"

// Lets GoogleTest print rectangles in its failure messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}
void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << 'x' << size.height();
}
QT_END_NAMESPACE

namespace {

using nuvrek::ui::TForm1;

// Where the text panes and the entry line lie, and the outer size they were
// laid out for.
struct TextLayout {
    QRect memo1, memo2;
    int edit1Width = 0;
    bool operator==(const TextLayout&) const = default;
};
void PrintTo(const TextLayout& layout, std::ostream* out)
{
    *out << "verse pane ";
    PrintTo(layout.memo1, out);
    *out << ", report pane ";
    PrintTo(layout.memo2, out);
    *out << ", entry line width " << layout.edit1Width;
}

TextLayout layoutOf(const TForm1& form)
{
    return {form.Memo1->geometry(), form.Memo2->geometry(), form.Edit1->width()};
}

// The text tools' layout for an outer width W, given the verse pane's height.
TextLayout textLayout(int W, int memo1Height, int memo2Height)
{
    return {QRect(10, 50, W - 30, memo1Height), QRect(10, 50 + memo1Height, W - 30, memo2Height), W - 100};
}

const TextLayout designed = textLayout(547, 133, 133);

// Records the layout the verse pane is first painted with.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(TForm1& form) : form_(form) { form.Memo1->viewport()->installEventFilter(this); }
    std::optional<TextLayout> layout;
    QSize outer;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !layout) {
            layout = layoutOf(form_);
            outer = nuvrek::ui::outerSize(form_);
        }
        return false;
    }

private:
    TForm1& form_;
};

// Waits until the window system has given the window `outer` as its outer
// size, then a little more for a late answer of the window manager.
void waitForOuterSize(const TForm1& form, QSize outer)
{
    // The comparisons after it say what went wrong when it never comes.
    (void)QTest::qWaitFor([&] { return nuvrek::ui::outerSize(form) == outer; }, 5000);
    QTest::qWait(100);
}

// With a window manager, NUVREK_EXPECT_WINDOW_MANAGER is set, and the window
// must have a frame: else the run under the manager proves nothing.
bool windowManagerExpected()
{
    return qEnvironmentVariableIsSet("NUVREK_EXPECT_WINDOW_MANAGER");
}

class Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.writeVerseFile("1:1 \xC8\xD3\xE3\r\n");
        form = std::make_unique<TForm1>(record.seams());
        firstPaint = std::make_unique<FirstPaint>(*form);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        waitForOuterSize(*form, QSize(547, 366));
    }

    uitest::WorkingFolder folder;
    uitest::RecordingSeams record;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<FirstPaint> firstPaint;
};

// The designed rectangle is the outer one, frame, caption and menu bar
// included, and the layout is the one for it from the first paint on.
TEST_F(Frame, OuterRectangleIsTheDesignedOneWithItsLayoutFromTheFirstPaint)
{
    EXPECT_EQ(form->frameGeometry(), QRect(194, 168, 547, 366));
    if (windowManagerExpected()) {
        EXPECT_FALSE(nuvrek::ui::frameSizeOf(*form).isNull());
    }
    EXPECT_EQ(layoutOf(*form), designed);
    ASSERT_TRUE(firstPaint->layout.has_value());
    EXPECT_EQ(firstPaint->outer, QSize(547, 366));
    EXPECT_EQ(*firstPaint->layout, designed);
    EXPECT_TRUE(record.errors.empty());
}

// Resized, the window lays itself out for its new outer size; resized back,
// for the designed one again.
TEST_F(Frame, EachResizeGivesTheLayoutOfTheNewOuterSize)
{
    const struct {
        QSize outer;
        TextLayout layout;
    } resizes[] = {
        {{640, 481}, textLayout(640, 190, 191)},  // 190.5 goes to 190
        {{547, 369}, textLayout(547, 134, 135)},  // 134.5 goes to 134
        {{547, 366}, designed},
    };
    for (const auto& resize : resizes) {
        SCOPED_TRACE(testing::Message() << resize.outer.width() << " x " << resize.outer.height());
        nuvrek::ui::setOuterGeometry(*form, QRect(QPoint(194, 168), resize.outer));
        waitForOuterSize(*form, resize.outer);
        EXPECT_EQ(form->frameGeometry(), QRect(QPoint(194, 168), resize.outer));
        EXPECT_EQ(layoutOf(*form), resize.layout);
    }
    EXPECT_TRUE(record.errors.empty());
}

}  // namespace
