// Tests of the single-line field: its bytes, its height, and how it takes the focus.
#include <QFocusEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

#include "Arabic.h"
#include "NamedRows.h"
#include "WindowTestSupport.h"
#include "ui/CodePage.h"
#include "ui/Field.h"

namespace {

using nuvrek::ui::Charset;
using nuvrek::ui::Field;

// The field stores the bytes of its code page and shows them decoded: text() is Unicode, while
// bytes() gives back exactly what setBytes took.
TEST(Field, HoldsTheBytesOfItsCodePage)
{
    Field field(Charset::arabic, nullptr);
    field.setBytes(arabic::bism + " 19");
    EXPECT_EQ(field.text(), QString::fromUtf8("\xD8\xA8\xD8\xB3\xD9\x85 19"));
    EXPECT_EQ(field.bytes(), arabic::bism + " 19");

    // The selection counts characters of the shown text, and selectedBytes() turns them back into
    // the page's bytes, here all of the word after its first letter.
    field.setSelection(1, 2);
    EXPECT_EQ(field.selectedBytes(), arabic::bism.substr(1));

    // Switching the code page leaves the stored bytes unchanged, so bytes() reads the same under
    // the new page.
    field.setCharset(Charset::turkish);
    EXPECT_EQ(field.bytes(), arabic::bism + " 19");
}

// At 16 points the field is 32 pixels high; a larger font makes it taller, while its top-left
// corner stays where move() put it.
TEST(Field, HeightFollowsTheFontAndTheTopStays)
{
    QWidget window;
    Field field(Charset::standard, &window);
    field.move(72, 8);
    field.setFont(QFont(QStringLiteral("Arial"), 16));
    EXPECT_EQ(field.height(), 32);

    field.setFont(QFont(QStringLiteral("Arial"), 36));
    EXPECT_GT(field.height(), 60);
    EXPECT_EQ(field.y(), 8);
    EXPECT_EQ(field.x(), 72);
}

// One row of the focus table: the reason carried by the FocusIn event, and whether the whole text
// should end up selected.
struct FocusCase {
    const char* name;
    Qt::FocusReason reason;
    bool selectsAll;
};

class FieldFocus : public ::testing::TestWithParam<FocusCase> {};

// A part of the text is selected when the focus arrives.
TEST_P(FieldFocus, SelectsItsWholeTextUnlessTheFocusComesBack)
{
    Field field(Charset::standard, nullptr);
    field.setText(QStringLiteral("12345"));
    field.setSelection(1, 2);
    // The event is sent straight to the field, so no window has to be shown or active.
    QFocusEvent focusIn(QEvent::FocusIn, GetParam().reason);
    QCoreApplication::sendEvent(&field, &focusIn);
    // Where the whole text is not selected, the earlier selection of columns 1 and 2, "23", is
    // left as it was.
    EXPECT_EQ(field.selectedText(), GetParam().selectsAll ? QStringLiteral("12345") : QStringLiteral("23"));
}

// Each case is named by its name field, so the names must differ and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Reasons, FieldFocus,
                         ::testing::Values(FocusCase{"tab", Qt::TabFocusReason, true},
                                           FocusCase{"backtab", Qt::BacktabFocusReason, true},
                                           FocusCase{"shortcut", Qt::ShortcutFocusReason, true},
                                           FocusCase{"set_by_the_program", Qt::OtherFocusReason, true},
                                           FocusCase{"mouse_without_left_button", Qt::MouseFocusReason, true},
                                           FocusCase{"back_from_a_popup_menu", Qt::PopupFocusReason, false},
                                           FocusCase{"window_activated_again", Qt::ActiveWindowFocusReason, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct ClickCase {
    const char* name;
    Qt::MouseButton button;
    bool selectsAll;
};

class FieldClick : public ::testing::TestWithParam<ClickCase> {};

// A second field takes the focus first, so that the click moves the focus across; the window must
// be active for a click to give the focus.
TEST_P(FieldClick, OnlyALeftClickGivesTheFocusWithoutSelectingAll)
{
    QWidget window;
    window.resize(300, 60);
    Field other(Charset::standard, &window);
    other.setGeometry(0, 0, 100, 30);
    Field field(Charset::standard, &window);
    field.setGeometry(150, 0, 100, 30);
    field.setText(QStringLiteral("12345"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other.setFocus();

    // The click lands at x 90, inside the field's width of 100; a right click still gives the
    // focus, but it selects all.
    QTest::mouseClick(&field, GetParam().button, Qt::NoModifier, QPoint(90, 15));
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(field.selectedText(), GetParam().selectsAll ? QStringLiteral("12345") : QString());
}

INSTANTIATE_TEST_SUITE_P(Buttons, FieldClick,
                         ::testing::Values(ClickCase{"left", Qt::LeftButton, false},
                                           ClickCase{"right", Qt::RightButton, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
