// Tests of the real windows through the toolkit's accessibility: the verse pane read, every control named, the charts' figures.
#include <QAccessible>
#include <QAction>
#include <QChartView>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Arabic.h"
#include "StudyWidgets.h"
#include "WindowTestSupport.h"
#include "ui/Field.h"
#include "ui/OwnerDrawComboBox.h"
#include "ui/Translations.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"
#include "ui/study/StudyWindow.h"

namespace {

using nuvrek::ui::Pane;
using nuvrek::ui::StudyWindow;
using nuvrek::ui::TextPosition;
using nuvrek::ui::TForm1;

const std::string verses =
    "1:1 " + arabic::bism + " " + arabic::allah + "\r\n1:2 " + arabic::allah + "\r\n2:1 " + arabic::bism + "\r\n";

// Each test gets its own working folder holding the verse file, a recorder of the form's errors
// and a form built on them. Members are destroyed in reverse order, so the form goes before the
// recorder it reports to and before the folder.
class ReadByAScreenReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Written before the form is made, so the form finds these verses when it first reads the
        // file.
        folder.writeVerseFile(verses);
        form = std::make_unique<TForm1>(record.seams());
        form->show();
        // Shown, activated and its pending events run, so each test starts from a laid-out window.
        form->activateWindow();
        uitest::processEvents();
    }

    // The interface a screen reader reads characters, lines, caret and selection through.
    static QAccessibleTextInterface& textOf(QWidget& widget)
    {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget);
        EXPECT_NE(found, nullptr);
        EXPECT_NE(found->textInterface(), nullptr);
        return *found->textInterface();
    }

    // Triggers the command, lets its window open, then returns the study window the form now
    // keeps.
    StudyWindow& openStudy(QAction* command)
    {
        command->trigger();
        uitest::processEvents();
        EXPECT_NE(form->studyWindow(), nullptr);
        return *form->studyWindow();
    }

    uitest::WorkingFolder folder;
    uitest::RecordingSeams record;
    std::unique_ptr<TForm1> form;
};

TEST_F(ReadByAScreenReader, TheVersePaneItsSecondLineTheCaretAfterAClickAndTheSelectionAfterShiftEnd)
{
    Pane& pane = *form->Memo1;
    // Each CR LF of the file reaches the reader as a single "\n", as the expected text shows.
    QAccessibleTextInterface& text = textOf(pane);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&pane)->text(QAccessible::Name), QStringLiteral("Verses"));
    const QString shown = QStringLiteral("1:1 بسم الله\n1:2 الله\n2:1 بسم\n");
    ASSERT_EQ(text.characterCount(), shown.size());
    EXPECT_EQ(text.text(0, text.characterCount()), shown);

    int start = 0;
    int end = 0;
    EXPECT_EQ(text.textAtOffset(16, QAccessible::LineBoundary, &start, &end), QStringLiteral("1:2 الله\n"));
    EXPECT_EQ(start, 13);
    EXPECT_EQ(end, 22);

    // A click just right of the caret place after "1:" on line 2.
    pane.setFocus();
    // TextPosition{1, 2} is the second line, after its two characters "1:", so the caret offset is
    // 13 + 2 = 15.
    const QRect caret = pane.cursorRect(TextPosition{1, 2});
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(caret.x() + 1, caret.center().y()));
    EXPECT_EQ(text.cursorPosition(), 15);

    // Shift+End selects up to the line's end, just before its "\n" at 21: six characters, "2
    // الله".
    QTest::keyClick(&pane, Qt::Key_End, Qt::ShiftModifier);
    ASSERT_EQ(text.selectionCount(), 1);
    text.selection(0, &start, &end);
    EXPECT_EQ(start, 15);
    EXPECT_EQ(end, 21);
    EXPECT_EQ(text.text(start, end), QStringLiteral("2 الله"));
    EXPECT_EQ(text.cursorPosition(), 21);
}

// What a screen reader says for a control: its name, or for a box, whose
// name is its current entry as the toolkit names boxes on Linux, the label
// it is labelled by.
QString spokenName(QAccessibleInterface& control)
{
    // Gives an empty name for a box with no label, which the test counts as unnamed.
    if (control.role() != QAccessible::ComboBox)
        return control.text(QAccessible::Name);
    const auto labels = control.relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
}

// Every control a user can reach, below `root`, whatever its tab or mode.
void collectControls(QAccessibleInterface& root, std::vector<QAccessibleInterface*>& controls)
{
    // Only these roles count as controls. The walk goes on through every child, null children
    // skipped, so controls on hidden tabs are found too.
    static const QAccessible::Role controlRoles[] = {
        QAccessible::EditableText, QAccessible::ComboBox, QAccessible::PushButton, QAccessible::CheckBox,
        QAccessible::Table,        QAccessible::Chart,    QAccessible::PageTabList};
    if (std::find(std::begin(controlRoles), std::end(controlRoles), root.role()) != std::end(controlRoles))
        controls.push_back(&root);
    for (int i = 0; i < root.childCount(); ++i)
        if (QAccessibleInterface* child = root.child(i))
            collectControls(*child, controls);
}

TEST_F(ReadByAScreenReader, EveryControlOfBothWindowsHasANameToSay)
{
    // The study window is opened first, so that both windows are checked.
    const StudyWindow& study = openStudy(form->VerseTable1);
    for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->studyWindow())}) {
        std::vector<QAccessibleInterface*> controls;
        collectControls(*QAccessible::queryAccessibleInterface(window), controls);
        // At least ten controls in each window, so that a walk finding almost nothing still fails.
        // A failure names the role, object name and class of the unnamed control.
        EXPECT_GE(controls.size(), 10u);
        for (QAccessibleInterface* control : controls) {
            const QObject* object = control->object();
            EXPECT_FALSE(spokenName(*control).isEmpty())
                << "role " << control->role() << ", object "
                << (object != nullptr ? object->objectName().toStdString() + " " + object->metaObject()->className()
                                      : std::string("none"));
        }
    }
    const StudyWidgets widgets(study);
    EXPECT_EQ(widgets.contains->accessibleName(), QStringLiteral("contains"));
    EXPECT_EQ(spokenName(*QAccessible::queryAccessibleInterface(form->ComboBox1)), QStringLiteral("Letter picker"));
    EXPECT_EQ(spokenName(*QAccessible::queryAccessibleInterface(widgets.letterPicker)),
              QStringLiteral("Letter picker"));
    EXPECT_EQ(form->Edit1->accessibleName(), QStringLiteral("Entry line"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Edit2)->text(QAccessible::Name), QStringLiteral("Divide to"));
}

TEST_F(ReadByAScreenReader, TheChartsGiveTheirFiguresAsText)
{
    StudyWindow& study = openStudy(form->LetterChart1);
    const StudyWidgets widgets(study);
    QAccessibleInterface& letters = *QAccessible::queryAccessibleInterface(widgets.letterTab->chartView);
    EXPECT_EQ(letters.role(), QAccessible::Chart);
    EXPECT_EQ(letters.text(QAccessible::Name), QStringLiteral("Letter chart"));
    const QString figures = letters.text(QAccessible::Description);
    // bism allah, allah, bism: two of beh, four of lam.
    EXPECT_TRUE(figures.startsWith(
        QStringLiteral("The count of each letter; the table beside it holds the same figures: ء 0, آ 0, ")))
        << figures.toStdString();
    EXPECT_TRUE(figures.contains(QStringLiteral(", ب 2, "))) << figures.toStdString();
    EXPECT_TRUE(figures.contains(QStringLiteral(", ل 4, "))) << figures.toStdString();

    // Spread1 turns to the spread tab; the contains text then picks the words counted. Of the
    // verses, bism is in 1:1 and 2:1, so one word in chapter 1 and one in chapter 2.
    form->Spread1->trigger();
    uitest::processEvents();
    widgets.contains->setText(QStringLiteral("بسم"));
    uitest::processEvents();
    QAccessibleInterface& spread = *QAccessible::queryAccessibleInterface(widgets.spreadTab->chartView);
    EXPECT_EQ(spread.text(QAccessible::Description),
              QStringLiteral("The words holding the contains text in each chapter or range of lines: "
                             "chapter 1 1, chapter 2 1"));
}

// A screen reader says the names in the window's language, as it shows them.
TEST(NamesForScreenReaders, AreInTheWindowsLanguage)
{
    uitest::WorkingFolder folder;
    folder.writeVerseFile(verses);
    uitest::RecordingSeams record;
    struct Cases {
        const char* locale;
        QString verses;
        QString picker;
    };
    for (const Cases& c : {Cases{"ar_EG", QStringLiteral("الآيات"), QStringLiteral("منتقي الحروف")},
                           Cases{"tr_TR", QStringLiteral("Ayetler"), QStringLiteral("Harf seçici")}}) {
        // The translation is installed before the form is built and removed after each case, so
        // the next locale and later tests start without it.
        ASSERT_TRUE(nuvrek::ui::installTranslations(QLocale(QString::fromLatin1(c.locale))));
        const TForm1 form(record.seams());
        EXPECT_EQ(form.Memo1->accessibleName(), c.verses) << c.locale;
        EXPECT_EQ(form.ComboBox1->accessibleName(), c.picker) << c.locale;
        nuvrek::ui::removeTranslations();
    }
}

// A reader that keeps the description it read is told when the figures
// change: on a desktop whose accessibility is on, as on-accessibility-bus.sh
// starts one.
std::vector<QObject*>& describedAnew()
{
    // Kept in a static because an update handler is a plain function pointer: the capture-less
    // lambda below can only reach shared state this way.
    static std::vector<QObject*> objects;
    return objects;
}

TEST_F(ReadByAScreenReader, ANewSetOfBarsIsToldAsANewDescription)
{
    // Waits up to three seconds for accessibility to turn on. Without it, the run fails if
    // NUVREK_ACCESSIBILITY_BUS says a bus was meant to be there, and is skipped otherwise.
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000)) {
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("NUVREK_ACCESSIBILITY_BUS")) << "accessibility never turned on";
        GTEST_SKIP() << "no accessibility bus: run under dbus-run-session with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1";
    }
    StudyWindow& study = openStudy(form->Spread1);
    const StudyWidgets widgets(study);
    // The reader reads the chart once.
    QAccessible::queryAccessibleInterface(widgets.spreadTab->chartView)->text(QAccessible::Description);
    // Installed only after the first read, so only a change made by the new contains text is
    // recorded.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::DescriptionChanged)
            describedAnew().push_back(event->object());
    });
    widgets.contains->setText(QStringLiteral("الله"));
    uitest::processEvents();
    // The previous handler is put back before the check, so later tests see the usual handling of
    // events.
    QAccessible::installUpdateHandler(previous);
    EXPECT_NE(std::find(describedAnew().begin(), describedAnew().end(), widgets.spreadTab->chartView),
              describedAnew().end());
}

}  // namespace
