// Tests of the number tools in the window: Divide, the mirror series, their errors, and Clear.
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "ui/Field.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::ui::TForm1;

// The number-tools mode of a shown window, driven by clicks on its buttons.
class NumberTools : public ::testing::Test {
protected:
    // Runs before each test. It writes an empty verse file, builds the window on the recording
    // seams so that its error messages land in record.errors, and calls the Divide menu handler
    // with no sender to switch to number tools.
    void SetUp() override
    {
        folder.writeVerseFile("");
        form = std::make_unique<TForm1>(record.seams());
        form->show();
        form->Divide1Click(nullptr);
        uitest::processEvents();
    }

    // Handles the queued events after the click, so results() read right after sees everything the
    // button wrote.
    void click(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        uitest::processEvents();
    }

    // Returns the results pane as one string, with each line ending in "\r\n"; an empty pane gives
    // "".
    std::string results() const { return form->Memo4->lines().text(); }

    uitest::WorkingFolder folder;
    uitest::RecordingSeams record;
    // Declared last, so it is destroyed first, before the seams and the folder.
    std::unique_ptr<TForm1> form;
};

}  // namespace

TEST_F(NumberTools, DivideOnTheStartUpTextFindsNoDigit)
{
    EXPECT_EQ(results(), "Results\r\n");
    click(form->Button1);
    // The heading line is replaced, not added to. With no digit in the text, both numbers are 0.
    EXPECT_EQ(results(), "Number of Digits = 0\r\nRemainer = 0\r\n");
    EXPECT_TRUE(record.errors.empty());
}

TEST_F(NumberTools, DivideReadsEveryLineOfTheNumberPane)
{
    // Digits are counted over both lines and letters are skipped: 1, 2 and 3 give three.
    form->Memo3->lines().setText("12 ab\r\n3");
    click(form->Button1);
    EXPECT_EQ(results(), "Number of Digits = 3\r\nRemainer = 9\r\n");
}

TEST_F(NumberTools, ErrorsGoToTheBoxAndKeepTheLinesWrittenBeforeThem)
{
    struct Case {
        const char* name;
        std::string divisor, number, results;
        QString error;
    };
    // A bad divisor fails before any line is written. Divisors 1 and 0 fail after the digit count
    // is written, and that line stays in the pane.
    const Case cases[] = {
        {"bad divisor", "abc", "5", "", QStringLiteral("'abc' is not a valid integer value.")},
        {"divisor 1", "1", "5", "Number of Digits = 1\r\n", QStringLiteral("Invalid floating point operation.")},
        {"divisor 0", "0", "5", "Number of Digits = 1\r\n", QStringLiteral("Floating point division by zero.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that each case sees only its own error, exactly one per click.
        record.errors.clear();
        form->Edit2->setBytes(c.divisor);
        form->Memo3->lines().setText(c.number);
        click(form->Button1);
        EXPECT_EQ(results(), c.results);
        EXPECT_EQ(record.errors, std::vector<QString>{c.error});
    }
}

TEST_F(NumberTools, PelvunSeriesWritesItsLinesAndStopsAtAnError)
{
    form->Memo3->lines().setText("1\r\n5\r\n20");
    click(form->Button2);
    EXPECT_EQ(results(), "Center Number = 10\r\n1.Step = 0-15-19-\r\n2.Step = 59 43 664\r\n");
    EXPECT_TRUE(record.errors.empty());

    // The second run writes its centre and first step, then stops at the error; those two lines
    // stay.
    form->Memo3->lines().setText("20 25");
    click(form->Button2);
    EXPECT_EQ(results(), "Center Number = 12\r\n1.Step = -1-4-\r\n");
    EXPECT_EQ(record.errors, std::vector<QString>{QStringLiteral("'-' is not a valid integer value.")});
}

TEST_F(NumberTools, ClearEmptiesBothPanesAndTheToolsThenSeeNothing)
{
    // Divide runs first, so the results pane has text for Clear to empty.
    click(form->Button1);
    click(form->Button3);
    EXPECT_EQ(form->Memo3->lines().text(), "");
    EXPECT_EQ(results(), "");

    // The series on an empty number pane writes nothing and reports one error.
    click(form->Button2);
    EXPECT_EQ(results(), "");
    // The message ends with ")", which sorts before the full stop: none is added.
    EXPECT_EQ(record.errors, std::vector<QString>{QStringLiteral("List index out of bounds (0)")});
    // Divide on the empty pane still works and gives zeros, so the failed series left nothing
    // behind that stops it.
    click(form->Button1);
    EXPECT_EQ(results(), "Number of Digits = 0\r\nRemainer = 0\r\n");
}
