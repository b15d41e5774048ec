// Tests of the main window's commands: the two modes, the font command, and the window's routines.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include "ui/pane/Pane.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Arabic.h"
#include "NamedRows.h"
#include "WindowTestSupport.h"
#include "core/letters/Cleaning.h"
#include "core/letters/LetterValue.h"
#include "ui/Field.h"
#include "ui/OwnerDrawComboBox.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::ui::TForm1;
using uitest::faceOf;
using uitest::FontFace;

const std::string verses = "1:1 " + arabic::bism + "\r\n1:2 " + arabic::allah + "\r\n";
const FontFace arial16{QStringLiteral("Arial"), 16};

class Commands : public ::testing::Test {
protected:
    // The verse file is written before the form is built, because building the form reads it.
    // Showing the form and processing events lets hidden states and geometry settle, so a snapshot
    // taken later starts from a shown window.
    void SetUp() override
    {
        folder.writeVerseFile(verses);
        form = std::make_unique<TForm1>(record.seams());
        form->show();
        uitest::processEvents();
    }

    // The order of this list sets the index of each entry in Snapshot's vectors, so two snapshots
    // compare control by control only while this list stays the same.
    std::vector<QWidget*> controls() const
    {
        return {form->Memo1, form->Memo2,  form->Edit1,   form->ComboBox1, form->Memo3,  form->Memo4,
                form->Edit2, form->Label1, form->Button1, form->Button2,   form->Button3};
    }

    // Everything a mode switch could touch.
    struct Snapshot {
        // Filled in the order of controls(), one entry per control.
        std::vector<bool> hidden;
        std::vector<QRect> geometry;
        std::vector<FontFace> faces;
        std::string verseText, reportText;
        // Positions in the verse pane, kept so a mode switch that reset or moved the selection
        // would show.
        int selectionStart = 0, selectionEnd = 0;
        // The defaulted comparison checks every field, vectors element by element, so one moved,
        // hidden or re-fonted control makes two snapshots differ.
        bool operator==(const Snapshot&) const = default;
    };

    Snapshot snapshot() const
    {
        Snapshot s;
        for (const QWidget* control : controls()) {
            s.hidden.push_back(control->isHidden());
            s.geometry.push_back(control->geometry());
            s.faces.push_back(faceOf(*control));
        }
        s.verseText = form->Memo1->lines().text();
        s.reportText = form->Memo2->lines().text();
        s.selectionStart = static_cast<int>(form->Memo1->selectionStart());
        s.selectionEnd = static_cast<int>(form->Memo1->selectionEnd());
        return s;
    }

    // True only when all four text tools are hidden and all seven number tools are shown. A mixed
    // state, with some of each group shown, gives false, just as text mode does.
    bool inNumberToolsMode() const
    {
        for (const QWidget* control : {static_cast<QWidget*>(form->Memo1), static_cast<QWidget*>(form->Memo2),
                                       static_cast<QWidget*>(form->Edit1), static_cast<QWidget*>(form->ComboBox1)})
            if (!control->isHidden())
                return false;
        for (const QWidget* control : {static_cast<QWidget*>(form->Memo3), static_cast<QWidget*>(form->Memo4),
                                       static_cast<QWidget*>(form->Edit2), static_cast<QWidget*>(form->Label1),
                                       static_cast<QWidget*>(form->Button1), static_cast<QWidget*>(form->Button2),
                                       static_cast<QWidget*>(form->Button3)})
            if (control->isHidden())
                return false;
        return true;
    }

    void selectInVersePane(int from, int to) { form->Memo1->select(from, to); }

    uitest::WorkingFolder folder;
    uitest::RecordingSeams record;
    // Declared last so it is destroyed first, while record, whose seams it was built with, and the
    // working folder still exist.
    std::unique_ptr<TForm1> form;
};

// Switching from number tools back to text mode must show all four text tools again. No error may
// be shown along the way.
TEST_F(Commands, DivideShowsTheNumberToolsAndStatisticsTheTextTools)
{
    form->Divide1->trigger();
    EXPECT_TRUE(inNumberToolsMode());
    form->Statistics1->trigger();
    EXPECT_FALSE(inNumberToolsMode());
    for (const QWidget* control : {static_cast<QWidget*>(form->Memo1), static_cast<QWidget*>(form->Memo2),
                                   static_cast<QWidget*>(form->Edit1), static_cast<QWidget*>(form->ComboBox1)})
        EXPECT_FALSE(control->isHidden());
    EXPECT_TRUE(record.errors.empty());
}

// The name becomes the test's name through the generator lambda in INSTANTIATE_TEST_SUITE_P. The
// two flags choose the starting mode and the command that is triggered.
struct NoOpCase {
    const char* name;
    bool startInNumberTools;
    bool chooseDivide;
};

class ChoosingTheShownMode : public Commands, public ::testing::WithParamInterface<NoOpCase> {};

// Each case triggers the command for the mode already shown. A selection and an extra report line
// are set first, so that a reset of either would break the equality.
TEST_P(ChoosingTheShownMode, ChangesNothing)
{
    if (GetParam().startInNumberTools)
        form->Divide1->trigger();
    selectInVersePane(2, 7);
    form->Memo2->lines().append("report line");
    const Snapshot before = snapshot();

    (GetParam().chooseDivide ? form->Divide1 : form->Statistics1)->trigger();
    EXPECT_EQ(snapshot(), before);
}

// One case per mode: choosing Statistics while in text mode, and choosing Divide after Divide
// already moved the window to number tools.
INSTANTIATE_TEST_SUITE_P(Modes, ChoosingTheShownMode,
                         ::testing::Values(NoOpCase{"statistics_in_text_mode", false, false},
                                           NoOpCase{"divide_in_number_tools_mode", true, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A full round trip, Divide then Statistics, must leave every control's visibility, geometry,
// font, pane text and the verse-pane selection as they were.
TEST_F(Commands, SwitchingModesKeepsContentsSelectionsFontsAndLayout)
{
    selectInVersePane(2, 7);
    Snapshot before = snapshot();
    form->Divide1->trigger();
    form->Statistics1->trigger();
    EXPECT_EQ(snapshot(), before);
}

// The edit to the verse pane is there so the reload can be checked: after the command the pane
// holds the file's text again and the appended line is gone.
TEST_F(Commands, ConfirmedFontGoesToEntryLineVersePaneAndReportPaneAndTheDialogKeepsIt)
{
    form->Memo1->lines().append("an edit");
    form->Memo2->lines().setText("report");
    record.answer = QFont(QStringLiteral("Liberation Serif"), 20);
    form->Font1->trigger();

    ASSERT_EQ(record.dialogOpenedOn.size(), 1u);
    // On its first opening the dialog shows the window's own font, MS Sans Serif 8, not the Arial
    // 16 setting the panes use.
    EXPECT_EQ(record.dialogOpenedOn[0].family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(record.dialogOpenedOn[0].pointSize(), 8);
    EXPECT_EQ(form->fontName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(form->fontSize(), 20);

    const FontFace chosen{QStringLiteral("Liberation Serif"), 20};
    EXPECT_EQ(faceOf(*form->Edit1), chosen);
    EXPECT_EQ(faceOf(*form->Memo1), chosen);
    EXPECT_EQ(faceOf(*form->Memo2), chosen);
    // Only the entry line, the verse pane and the report pane take the chosen font. The combo box
    // and every number tool keep Arial 16.
    for (const QWidget* control : {static_cast<QWidget*>(form->Memo3), static_cast<QWidget*>(form->Memo4),
                                   static_cast<QWidget*>(form->Edit2), static_cast<QWidget*>(form->Label1),
                                   static_cast<QWidget*>(form->Button1), static_cast<QWidget*>(form->Button2),
                                   static_cast<QWidget*>(form->Button3), static_cast<QWidget*>(form->ComboBox1)})
        EXPECT_EQ(faceOf(*control), arial16) << control->metaObject()->className();

    EXPECT_EQ(form->Memo1->lines().text(), verses);
    EXPECT_EQ(form->Memo2->lines().text(), "report");
    EXPECT_TRUE(record.errors.empty());

    // The dialog opens on the font last confirmed in it; cancelling keeps it.
    record.answer.reset();
    // With no answer set the recording seam acts as a cancel. Both later openings still start on
    // Liberation Serif 20, so a cancel does not change the remembered font.
    form->Font1->trigger();
    form->Font1->trigger();
    ASSERT_EQ(record.dialogOpenedOn.size(), 3u);
    EXPECT_EQ(record.dialogOpenedOn[1].family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(record.dialogOpenedOn[2].family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(record.dialogOpenedOn[2].pointSize(), 20);
}

// The cursor is moved to the end and the three panes are given another font, so both the reapplied
// Arial 16 setting and the cursor reset to an empty TextPosition can be seen.
TEST_F(Commands, CancelledFontStillReappliesTheSettingsAndReloadsTheVerseFile)
{
    form->Memo1->lines().append("an edit");
    form->Memo1->setCursorPosition(form->Memo1->content().end());
    const QFont other(QStringLiteral("Liberation Mono"), 9);
    form->Edit1->setFont(other);
    form->Memo1->setFont(other);
    form->Memo2->setFont(other);
    form->Memo2->lines().setText("report");

    form->Font1->trigger();

    EXPECT_EQ(record.dialogOpenedOn.size(), 1u);
    EXPECT_EQ(form->fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(form->fontSize(), 16);
    EXPECT_EQ(faceOf(*form->Edit1), arial16);
    EXPECT_EQ(faceOf(*form->Memo1), arial16);
    EXPECT_EQ(faceOf(*form->Memo2), arial16);
    EXPECT_EQ(form->Memo1->lines().text(), verses);
    EXPECT_EQ(form->Memo1->cursorPosition(), nuvrek::ui::TextPosition{});
    EXPECT_EQ(form->Memo2->lines().text(), "report");
    EXPECT_TRUE(record.errors.empty());
}

// The layout is run again by hand after the font change. With 36 points the entry line keeps its
// top at 8 and takes the height its font needs, while the verse pane stays at 50.
TEST_F(Commands, LargeFontGrowsTheEntryLineDownwardsAndMovesNoPane)
{
    const int designedHeight = form->Edit1->height();
    record.answer = QFont(QStringLiteral("Liberation Sans"), 36);
    form->Font1->trigger();
    form->layOut(547, 366);

    EXPECT_EQ(form->Edit1->y(), 8);
    EXPECT_EQ(form->Edit1->height(), form->Edit1->heightForFont());
    EXPECT_GT(form->Edit1->height(), designedHeight);
    EXPECT_EQ(form->Memo1->y(), 50);
}

// When loading fails, the font name and the entry line's font are already updated. The verse pane
// is emptied, and neither pane gets the new font, so the command stops at the load. The report
// pane's text is kept.
TEST_F(Commands, MissingVerseFileAtFontCommandLeavesAnEmptyVersePaneWithItsOldFont)
{
    folder.removeVerseFile();
    form->Memo2->lines().setText("report");
    record.answer = QFont(QStringLiteral("Liberation Serif"), 20);
    form->Font1->trigger();

    EXPECT_EQ(record.errors, std::vector<QString>{QStringLiteral("Cannot open file arabic.txt.")});
    EXPECT_EQ(form->fontName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(faceOf(*form->Edit1), (FontFace{QStringLiteral("Liberation Serif"), 20}));
    EXPECT_EQ(form->Memo1->lines().text(), "");
    EXPECT_EQ(faceOf(*form->Memo1), arial16);
    EXPECT_EQ(faceOf(*form->Memo2), arial16);
    EXPECT_EQ(form->Memo2->lines().text(), "report");

    // The next command finds the file again.
    folder.writeVerseFile(verses);
    // The answer from before is still set, so this second command confirms Liberation Serif 20
    // again. It reloads the restored file and adds no second error.
    form->Font1->trigger();
    EXPECT_EQ(form->Memo1->lines().text(), verses);
    EXPECT_EQ(record.errors.size(), 1u);
}

}  // namespace

// The window's routines must match the core functions for the same text. The word lists both start
// with "kept", so a list that one side cleared and the other appended to would differ.
TEST_F(Commands, TheWindowsRoutinesAnswerAsTheCoresDo)
{
    // Digits, a colon, both breaks and a quote: every rule of the cleanings.
    const std::string text = "1:2 " + arabic::bism + "\r\n\"" + arabic::allah + " x\" 19";
    EXPECT_EQ(form->Temizle(text), nuvrek::Temizle(text));
    EXPECT_EQ(form->Temizle2(text), nuvrek::Temizle2(text));
    EXPECT_EQ(form->Nuvrek(text), nuvrek::Nuvrek(text));
    nuvrek::LetterCounts fromWindow{}, fromCore{};
    form->Harfler(text, fromWindow);
    nuvrek::Harfler(text, fromCore);
    EXPECT_EQ(fromWindow, fromCore);
    nuvrek::WordList windowWords{"kept"}, coreWords{"kept"};
    EXPECT_EQ(form->SplitWords(nuvrek::spaceSeparators(), text, windowWords),
              nuvrek::SplitWords(nuvrek::spaceSeparators(), text, coreWords));
    EXPECT_EQ(windowWords, coreWords);
}
