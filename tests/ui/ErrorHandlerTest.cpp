// Tests of the error handling: the application title, the closing stop, the guard and the error box.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <ostream>

#include <stdexcept>
#include <string>
#include <vector>

#include "NamedRows.h"
#include "WindowTestSupport.h"
#include "core/errors.h"
#include "ui/ErrorHandler.h"
#include "ui/GuardedApplication.h"
#include "ui/Unit1.h"

namespace {

using nuvrek::ui::applicationTitle;
using nuvrek::ui::runGuarded;
using nuvrek::ui::withClosingStop;

// The path is given as UTF-8 so that non-ASCII letters can be tested.
struct TitleCase {
    const char* name;
    const char* path;  // UTF-8
    const char* title;
};

class ApplicationTitle : public ::testing::TestWithParam<TitleCase> {};

// The title is the file name after the last slash, cut at its first stop, with every letter after
// the first lowered and the first kept as it was: "NUVREK.EXE" gives "Nuvrek", "nuvrek" stays
// lower-case, and ".hidden" gives "".
TEST_P(ApplicationTitle, IsTheFileNameCutAtItsFirstStopInLowerCaseButItsFirstLetter)
{
    EXPECT_EQ(applicationTitle(QString::fromUtf8(GetParam().path)), QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Rule, ApplicationTitle,
    ::testing::Values(TitleCase{"lower_case_name_stays", "/usr/local/bin/nuvrek", "nuvrek"},
                      TitleCase{"upper_case_name_with_extension", "/opt/NUVREK.EXE", "Nuvrek"},
                      TitleCase{"cut_at_the_first_stop", "/home/u/My.Tool.bin", "My"},
                      TitleCase{"stop_in_the_folder_does_not_count", "/tmp/a.b/PROGRAM", "Program"},
                      TitleCase{"no_folder", "StartUp", "Startup"},
                      TitleCase{"non_ascii_letters_lowered",
                                "/x/\xC3\x87"
                                "AY.EXE",
                                "\xC3\x87"
                                "ay"},
                      TitleCase{"one_letter", "/x/Q.exe", "Q"}, TitleCase{"starts_with_a_stop", "/x/.hidden", ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct StopCase {
    const char* name;
    std::string message;
    std::string shown;
};

class ClosingStop : public ::testing::TestWithParam<StopCase> {};

// A stop is added only when the last byte sorts after '.': '/' and any byte from 0x80 up do, ')'
// and '-' do not, and a closing '.' is not doubled; an empty message stays empty.
TEST_P(ClosingStop, IsAddedWhenTheLastCharacterSortsAfterTheStop)
{
    EXPECT_EQ(withClosingStop(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rule, ClosingStop,
                         ::testing::Values(StopCase{"letter", "Cannot open file arabic.txt",
                                                    "Cannot open file arabic.txt."},
                                           StopCase{"digit", "Divide to 19", "Divide to 19."},
                                           StopCase{"slash_sorts_after_the_stop", "path a/", "path a/."},
                                           StopCase{"arabic_byte", "\xC7", "\xC7."},
                                           StopCase{"closing_parenthesis_sorts_before", "List index out of bounds (5)",
                                                    "List index out of bounds (5)"},
                                           StopCase{"dash_sorts_before", "a -", "a -"},
                                           StopCase{"stop_already_there", "Done.", "Done."}, StopCase{"empty", "", ""}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct GuardCase {
    const char* name;
    std::function<void()> work;
    std::vector<QString> shown;
};

class Guard : public ::testing::TestWithParam<GuardCase> {};

// runGuarded runs the work and hands the message of anything thrown to the handler; nothing may
// escape it, and no error means no call.
TEST_P(Guard, HandsEveryErrorToTheHandlerAndLetsNothingThrough)
{
    std::vector<QString> shown;
    EXPECT_NO_THROW(runGuarded(GetParam().work, [&](const QString& message) { shown.push_back(message); }));
    EXPECT_EQ(shown, GetParam().shown);
}

// Errors of the program's own kinds and standard exceptions get their messages with the
// closing-stop rule, so the index error keeps its ")" with no stop; bad_alloc gives "Out of
// memory." and anything else "Unknown error."; the NUL case shows that the bytes after a NUL are
// kept.
INSTANTIATE_TEST_SUITE_P(
    Errors, Guard,
    ::testing::Values(
        GuardCase{"no_error", [] {}, {}},
        GuardCase{"missing_file",
                  [] { throw nuvrek::EFOpenError::cannotOpen("arabic.txt"); },
                  {QStringLiteral("Cannot open file arabic.txt.")}},
        GuardCase{"index_error_keeps_its_parenthesis",
                  [] { throw nuvrek::EStringListError::indexOutOfBounds(0); },
                  {QStringLiteral("List index out of bounds (0)")}},
        // The message's bytes show in the system's code page.
        GuardCase{"quoted_bytes",
                  [] { throw nuvrek::EConvertError::invalidInteger("\xC7"); },
                  {QString::fromUtf8("'\xC3\x87' is not a valid integer value.")}},
        GuardCase{"quoted_nul_keeps_the_rest",
                  [] { throw nuvrek::EConvertError::invalidInteger(std::string("1\0x", 3)); },
                  {QStringLiteral("'1") + QChar(u'\0') + QStringLiteral("x' is not a valid integer value.")}},
        GuardCase{"standard_error", [] { throw std::runtime_error("out of room"); }, {QStringLiteral("out of room.")}},
        GuardCase{"out_of_memory", [] { throw std::bad_alloc(); }, {QStringLiteral("Out of memory.")}},
        GuardCase{"anything_else", [] { throw 42; }, {QStringLiteral("Unknown error.")}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// What the real box showed; the test closes it as soon as it is open.
struct SeenBox {
    // count tells how many boxes the timer saw, so a test can check that exactly one box appeared.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QMessageBox::StandardButton> buttons;
    QRect frame;
    int count = 0;
};

// Every 10 ms, looks for an open modal message box, records what it shows and accepts it, so the
// blocking call that opened it can return; the timer fires within the box's own event loop.
class BoxCloser {
public:
    BoxCloser()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Another modal window, or none, gives a null pointer, and the timer simply waits for
            // the next tick.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            // Cleared first, so a later box's buttons replace the last box's instead of being
            // added to them.
            seen.buttons.clear();
            for (QAbstractButton* button : box->buttons())
                seen.buttons.push_back(box->standardButton(button));
            seen.frame = box->frameGeometry();
            ++seen.count;
            box->accept();
        });
        timer_.start();
    }

    SeenBox seen;

private:
    QTimer timer_;
};

// The expected title is the application-title rule applied to this test program's own file name.
TEST(ErrorBox, HasTheErrorIconOneOkButtonAndTheApplicationTitle)
{
    BoxCloser closer;
    nuvrek::ui::showErrorBox(QStringLiteral("Cannot open file arabic.txt."));

    EXPECT_EQ(closer.seen.title, QStringLiteral("Errorhandlertest"));
    EXPECT_EQ(closer.seen.text, QStringLiteral("Cannot open file arabic.txt."));
    EXPECT_EQ(closer.seen.icon, QMessageBox::Critical);
    EXPECT_EQ(closer.seen.buttons, std::vector<QMessageBox::StandardButton>{QMessageBox::Ok});
}

// The boxes raised by the window's handlers stand over the main window, at
// start before it is shown and after the font dialog has closed alike.
struct PlaceCase {
    // shownFirst picks whether the box under test comes from start-up or from the font command on
    // a window already shown.
    const char* name;
    bool shownFirst;
};

class ErrorBoxOfTheWindow : public ::testing::TestWithParam<PlaceCase> {};

// With no verse file, the window fails to load; clearing showError selects the real box, and
// record.answer is the font the font dialog hands back.
TEST_P(ErrorBoxOfTheWindow, IsCentredOverTheMainWindow)
{
    uitest::WorkingFolder folder;
    folder.removeVerseFile();
    uitest::RecordingSeams record;
    record.answer = QFont(QStringLiteral("Arial"), 20);
    nuvrek::ui::Seams seams = record.seams();
    seams.showError = nullptr;  // the real box
    BoxCloser closer;
    nuvrek::ui::TForm1 form(seams);
    if (GetParam().shownFirst) {
        form.show();
        uitest::processEvents();
        // Forgets the box raised at start, so only the box from the font command is counted.
        closer.seen = {};
        form.Font1->trigger();
    }
    ASSERT_EQ(closer.seen.count, 1);
    EXPECT_EQ(closer.seen.text, QStringLiteral("Cannot open file arabic.txt."));
    // The box takes its final size only once it is placed, so its centre
    // lies up to a few tens of pixels off the window's; the screen's is far.
    const QPoint offCentre = closer.seen.frame.center() - form.frameGeometry().center();
    // Up to 50 pixels off centre passes, since the box's final size comes only after it is placed.
    EXPECT_LE(std::abs(offCentre.x()), 50) << "box left " << closer.seen.frame.x();
    EXPECT_LE(std::abs(offCentre.y()), 50) << "box top " << closer.seen.frame.y();
}

INSTANTIATE_TEST_SUITE_P(Commands, ErrorBoxOfTheWindow,
                         ::testing::Values(PlaceCase{"start_without_verse_file", false},
                                           PlaceCase{"font_command_without_verse_file", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The toolkit cannot carry an exception through its event loop and would
// abort; an allocation failing in any event handler ends the program with a
// message and exit status 1 instead.
class FailingToAllocate : public QObject {
public:
    // Throws on every event, so any event sent to this object raises the allocation failure.
    bool event(QEvent*) override { throw std::bad_alloc(); }
};

// The threadsafe style runs the death test in a freshly started copy of the test program, and the
// child must exit with status 1 and print "Out of memory".
TEST(GuardedApplicationDeathTest, AnAllocationFailingInAnEventHandlerEndsTheProgramWithStatusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only meaningful when the running application object is the guarded one, so the test stops
    // here if it is not.
    ASSERT_NE(dynamic_cast<nuvrek::ui::GuardedApplication*>(QCoreApplication::instance()), nullptr);
    EXPECT_EXIT(
        {
            FailingToAllocate receiver;
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&receiver, &event);
        },
        ::testing::ExitedWithCode(1), "Out of memory");
}

}  // namespace
