// Tests of the letter picker: its entries, what choosing one adds, and how they are drawn.
#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "Arabic.h"
#include "LetterPickerSupport.h"
#include "NamedRows.h"
#include "WindowTestSupport.h"
#include "core/letters/LetterTable.h"
#include "ui/CodePage.h"
#include "ui/Field.h"
#include "ui/OwnerDrawComboBox.h"
#include "ui/Unit1.h"

namespace {

using nuvrek::ui::TForm1;

// Each test gets a working folder holding a one-verse file, a recorder of the form's seams, and
// the form built on them, shown and active, with the picker holding the focus.
class LetterPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.writeVerseFile("1:1 " + arabic::bism + "\r\n");
        form = std::make_unique<TForm1>(record.seams());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Focused as by the Tab key, the picker is where the keys the tests send arrive.
        form->ComboBox1->setFocus(Qt::TabFocusReason);
    }

    // Any error recorded during the test fails it here.
    void TearDown() override { EXPECT_TRUE(record.errors.empty()); }

    // The helper of the same name outside the class is called through ::, since this member hides
    // it.
    void chooseFromTheList(int index) { ::chooseFromTheList(*form->ComboBox1, index); }

    uitest::WorkingFolder folder;
    uitest::RecordingSeams record;
    // Members are destroyed in reverse order, so the form goes before the recorder and the folder.
    std::unique_ptr<TForm1> form;
};

TEST_F(LetterPicker, HoldsTheFortyFiveEntriesInTableOrderTheFirstChosen)
{
    // The picker holds every entry of the letter table in its order: each item, encoded in the
    // Arabic page, is the table's entry at that index.
    ASSERT_EQ(form->ComboBox1->count(), 45);
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(nuvrek::ui::encodeText(form->ComboBox1->itemText(i), nuvrek::ui::Charset::arabic),
                  nuvrek::letterTableEntry(i));
    EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->ComboBox1->geometry(), QRect(16, 8, 49, 30));
}

TEST_F(LetterPicker, AlefThenBehLeaveC7C8AndTheShaddaAddsF8)
{
    // Set by the program, not by the user's hand: nothing is added.
    form->ComboBox1->setCurrentIndex(entryIndexOf(arabic::alef) - 1);
    ASSERT_EQ(form->Edit1->bytes(), "");

    // One entry a step of the arrow key on the closed picker.
    QTest::keyClick(form->ComboBox1, Qt::Key_Down);
    QTest::keyClick(form->ComboBox1, Qt::Key_Down);
    EXPECT_EQ(form->Edit1->bytes(), "\xC7\xC8");

    // Chosen from the open list, the entry is added after what is there, and it stays the current
    // one.
    chooseFromTheList(entryIndexOf(arabic::shadda));
    EXPECT_EQ(form->Edit1->bytes(), "\xC7\xC8\xF8");
    EXPECT_EQ(form->ComboBox1->currentIndex(), entryIndexOf(arabic::shadda));
    // The window's focus child: the offscreen platform leaves the window
    // inactive once a popup has closed, so hasFocus() would not tell.
    EXPECT_EQ(form->focusWidget(), form->ComboBox1);
}

struct EntryLineCase {
    const char* name;
    int selectionStart;
    int selectionLength;
};

class AppendingToTheEntryLine : public LetterPicker, public ::testing::WithParamInterface<EntryLineCase> {};

// Whatever the caret or selection, the chosen letter is added at the end and replaces nothing, and
// the line switches to the Arabic page, so its text ends in U+0628.
TEST_P(AppendingToTheEntryLine, GoesToTheEndInTheArabicCharacterSet)
{
    form->Edit1->setCharset(nuvrek::ui::Charset::standard);
    form->Edit1->setBytes("ab1");
    form->Edit1->setSelection(GetParam().selectionStart, GetParam().selectionLength);

    chooseFromTheList(entryIndexOf(arabic::beh));

    EXPECT_EQ(form->Edit1->bytes(), "ab1" + arabic::beh);
    EXPECT_EQ(form->Edit1->charset(), nuvrek::ui::Charset::arabic);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("ab1") + QChar(0x0628));
}

// The caret at column 0, all three characters selected, and the middle one selected.
INSTANTIATE_TEST_SUITE_P(Carets, AppendingToTheEntryLine,
                         ::testing::Values(EntryLineCase{"caret_at_the_start", 0, 0},
                                           EntryLineCase{"whole_text_selected", 0, 3},
                                           EntryLineCase{"middle_selected", 1, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The list reports a choice even of the entry shown already; it counts.
TEST_F(LetterPicker, ChoosingTheShownEntryAgainAddsItOnceMore)
{
    const int alef = entryIndexOf(arabic::alef);
    chooseFromTheList(alef);
    chooseFromTheList(alef);
    EXPECT_EQ(form->Edit1->bytes(), arabic::alef + arabic::alef);
}

TEST_F(LetterPicker, ArrowKeysPastTheLastEntryAddNothing)
{
    // Two before the end: the first Down adds the last entry, and the second finds no entry past
    // it and adds nothing.
    form->ComboBox1->setCurrentIndex(nuvrek::letterTableSize - 2);
    QTest::keyClick(form->ComboBox1, Qt::Key_Down);
    QTest::keyClick(form->ComboBox1, Qt::Key_Down);
    EXPECT_EQ(form->Edit1->bytes(), nuvrek::letterTableEntry(nuvrek::letterTableSize - 1));
}

struct DrawCase {
    const char* name;
    int pointSize;
    bool cutOffAtTheBottom;
};

class PickerItemDrawing : public LetterPicker, public ::testing::WithParamInterface<DrawCase> {
protected:
    void SetUp() override
    {
        LetterPicker::SetUp();
        // The recorder is set to answer with this font and Font1 is triggered; the form must then
        // report its point size.
        record.answer = QFont(QStringLiteral("Liberation Sans"), GetParam().pointSize);
        form->Font1->trigger();
        ASSERT_EQ(form->fontSize(), GetParam().pointSize);
    }

    QImage drawn(int index, const QSize& size, QStyle::State state)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Magenta, not a palette colour, so any pixel the item leaves unpainted would show.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        form->ComboBox1->drawItemOn(painter, index, QRect(QPoint(0, 0), size), state);
        return image;
    }
};

// Whether any pixel of the row or column differs from the background.
bool inkInRow(const QImage& image, int y, QRgb background)
{
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != background)
            return true;
    return false;
}

bool inkInColumn(const QImage& image, int x, QRgb background)
{
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != background)
            return true;
    return false;
}

TEST_P(PickerItemDrawing, ItemsStayTwentyFourPixelsHighAndALargeFontIsCutOff)
{
    form->ComboBox1->showPopup();
    const QAbstractItemView& list = *form->ComboBox1->view();
    // Every row of the open list is 24 pixels high, whatever the font's size, and the closed
    // picker stays 30 high.
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(list.sizeHintForRow(i), 24) << i;
    EXPECT_EQ(list.visualRect(list.model()->index(0, 0)).height(), 24);
    form->ComboBox1->hidePopup();
    EXPECT_EQ(form->ComboBox1->height(), 30);

    // Alef is tall and narrow: its stroke runs from high above the baseline.
    const QImage item = drawn(entryIndexOf(arabic::alef), QSize(49, 24), QStyle::State_Enabled);
    const QRgb base = form->ComboBox1->palette().color(QPalette::Base).rgb();
    // The item fills its rectangle with the Base colour and keeps its first two columns clear of
    // ink.
    EXPECT_EQ(item.pixel(0, 0), base);
    EXPECT_FALSE(inkInColumn(item, 0, base));
    EXPECT_FALSE(inkInColumn(item, 1, base));
    bool anyInk = false;
    for (int y = 0; y < 24; ++y)
        anyInk = anyInk || inkInRow(item, y, base);
    EXPECT_TRUE(anyInk);
    // At 36 points the letter reaches the bottom row: the item is cut off rather than made taller.
    EXPECT_EQ(inkInRow(item, 23, base), GetParam().cutOffAtTheBottom);

    const QImage selected = drawn(entryIndexOf(arabic::alef), QSize(49, 24), QStyle::State_Selected);
    EXPECT_EQ(selected.pixel(0, 0), form->ComboBox1->palette().color(QPalette::Highlight).rgb());
}

// The closed picker shows its chosen entry drawn the same way.
TEST_P(PickerItemDrawing, TheClosedPickerShowsTheChosenEntryInTheFontSettings)
{
    // The focus goes to the entry line first, so the picker is grabbed while it does not hold the
    // focus.
    form->Edit1->setFocus(Qt::OtherFocusReason);
    form->ComboBox1->setCurrentIndex(entryIndexOf(arabic::alef));
    const QImage box = form->ComboBox1->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // The option is set as for a framed, not editable picker, to find where the style puts the
    // shown entry; that part of the grab must match an item drawn at its size.
    QStyleOptionComboBox option;
    option.initFrom(form->ComboBox1);
    option.editable = false;
    option.frame = true;
    const QRect field = form->ComboBox1->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                 QStyle::SC_ComboBoxEditField, form->ComboBox1);
    EXPECT_EQ(box.copy(field), drawn(entryIndexOf(arabic::alef), field.size(), QStyle::State_Enabled));
}

// At 16 points the item fits in 24 pixels; at 36 it is cut at the bottom.
INSTANTIATE_TEST_SUITE_P(Sizes, PickerItemDrawing,
                         ::testing::Values(DrawCase{"default_16_points", 16, false},
                                           DrawCase{"large_36_points", 36, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
