// Tests of a pane as screen readers see it: its text by offsets and pieces, its caret and selection, edits and events.
#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "ui/CodePage.h"
#include "ui/pane/Pane.h"
#include "ui/pane/PaneAccessible.h"

namespace {

using nuvrek::ui::Charset;
using nuvrek::ui::Pane;
using nuvrek::ui::TextPosition;

// Four lines as they go in, CR LF between them: a reference, a letter with
// its mark, words and sentences, an empty line. Read back, each break is one
// "\n": line starts 0, 14, 32 and 33, and 36 characters in all.
const QString fixture = QStringLiteral("1:1 بَسم الله\r\nabc  def. Ghi jkl\r\n\r\nend");
// The fixture as the pane gives it back, used as the expected whole text. Every character here is
// a single UTF-16 unit, so its size is the 36 of the character count.
const QString shown = QStringLiteral("1:1 بَسم الله\nabc  def. Ghi jkl\n\nend");

// Asks the toolkit for the interface it builds for the pane; every test reaches the reader's view
// of the pane through this.
QAccessibleInterface& interfaceOf(Pane& pane)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&pane);
    EXPECT_NE(found, nullptr);
    return *found;
}

// The text view of that interface. OffsetsFollowEveryEdit keeps this reference through hundreds of
// edits.
QAccessibleTextInterface& textOf(Pane& pane)
{
    return *interfaceOf(pane).textInterface();
}

class PaneForReaders : public ::testing::Test {
protected:
    // The pane is sized, shown and focused before each test, so character rectangles exist and the
    // caret is the pane's. Processing events lets the show and the focus take effect first.
    void SetUp() override
    {
        pane.resize(500, 200);
        pane.setPlainText(fixture);
        pane.show();
        pane.setFocus();
        uitest::processEvents();
    }

    // Built on the Arabic code page with no parent; the code page decides which characters
    // inserted text keeps.
    Pane pane{Charset::arabic, nullptr};
};

TEST_F(PaneForReaders, IsAMultiLineEditableTextWithBothTextInterfaces)
{
    QAccessibleInterface& told = interfaceOf(pane);
    EXPECT_EQ(told.role(), QAccessible::EditableText);
    EXPECT_TRUE(told.state().multiLine);
    EXPECT_TRUE(told.state().editable);
    EXPECT_TRUE(told.state().focusable);
    EXPECT_NE(told.textInterface(), nullptr);
    EXPECT_NE(told.editableTextInterface(), nullptr);
    // object() leads the reader back to the pane itself.
    EXPECT_EQ(told.object(), &pane);
}

TEST_F(PaneForReaders, CountsEachLineBreakAsOneCharacterOfThePlainText)
{
    QAccessibleTextInterface& text = textOf(pane);
    EXPECT_EQ(text.characterCount(), shown.size());
    EXPECT_EQ(text.text(0, text.characterCount()), shown);
    EXPECT_EQ(pane.toPlainText(), shown);
    // Ranges across lines, and ranges past either end cut at the text.
    EXPECT_EQ(text.text(10, 17), QStringLiteral("لله\nabc"));
    EXPECT_EQ(text.text(31, 34), QStringLiteral("\n\ne"));
    // 99 is cut to 36, and below -5 is cut to 0.
    EXPECT_EQ(text.text(33, 99), QStringLiteral("end"));
    EXPECT_EQ(text.text(-5, 3), QStringLiteral("1:1"));
}

// One reader query: which of the three calls to make, the boundary and the offset, and the piece
// expected back with its start and end. The end is one past the piece, and both are -1 when there
// is no piece.
struct PieceCase {
    const char* name;
    enum Asked { at, before, after } asked;
    QAccessible::TextBoundaryType boundary;
    int offset;
    QString text;
    int start;
    int end;
};

class PiecesOfTheText : public PaneForReaders, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(PiecesOfTheText, AsAReaderMovesByThem)
{
    const PieceCase& c = GetParam();
    QAccessibleTextInterface& text = textOf(pane);
    // -2 is never an expected value, so a call that leaves start or end unset fails.
    int start = -2;
    int end = -2;
    // Chooses textAtOffset, textBeforeOffset or textAfterOffset by the case's asked value; all
    // three fill start and end the same way.
    const QString got = c.asked == PieceCase::at       ? text.textAtOffset(c.offset, c.boundary, &start, &end)
                        : c.asked == PieceCase::before ? text.textBeforeOffset(c.offset, c.boundary, &start, &end)
                                                       : text.textAfterOffset(c.offset, c.boundary, &start, &end);
    EXPECT_EQ(got, c.text);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
}

using enum QAccessible::TextBoundaryType;
// Each case's name becomes the test's name. At offset 36 a character query gives the empty range
// 36 to 36, while 37, past the end, gives -1 to -1. Offset 5 is the mark on the letter at 4, so
// the character before it starts at 3.
INSTANTIATE_TEST_SUITE_P(
    Pieces, PiecesOfTheText,
    ::testing::Values(
        // A line is given with the break after it, so that the lines one
        // after the other are the text; the break belongs to its line.
        PieceCase{"LineAtStart", PieceCase::at, LineBoundary, 0, QStringLiteral("1:1 بَسم الله\n"), 0, 14},
        PieceCase{"LineAtItsBreak", PieceCase::at, LineBoundary, 13, QStringLiteral("1:1 بَسم الله\n"), 0, 14},
        PieceCase{"SecondLine", PieceCase::at, LineBoundary, 14, QStringLiteral("abc  def. Ghi jkl\n"), 14, 32},
        PieceCase{"EmptyLine", PieceCase::at, LineBoundary, 32, QStringLiteral("\n"), 32, 33},
        PieceCase{"LastLineAtTheEnd", PieceCase::at, LineBoundary, 36, QStringLiteral("end"), 33, 36},
        PieceCase{"LineBefore", PieceCase::before, LineBoundary, 20, QStringLiteral("1:1 بَسم الله\n"), 0, 14},
        PieceCase{"NoLineBeforeTheFirst", PieceCase::before, LineBoundary, 5, QString(), -1, -1},
        PieceCase{"LineAfter", PieceCase::after, LineBoundary, 3, QStringLiteral("abc  def. Ghi jkl\n"), 14, 32},
        PieceCase{"NoLineAfterTheLast", PieceCase::after, LineBoundary, 34, QString(), -1, -1},
        PieceCase{"ParagraphIsTheLine", PieceCase::at, ParagraphBoundary, 20, QStringLiteral("abc  def. Ghi jkl\n"), 14,
                  32},
        // A letter and its mark are one character.
        PieceCase{"LetterWithItsMark", PieceCase::at, CharBoundary, 4, QStringLiteral("بَ"), 4, 6},
        PieceCase{"CharacterAfterTheMarkedLetter", PieceCase::after, CharBoundary, 4, QStringLiteral("س"), 6, 7},
        PieceCase{"CharacterBeforeTheMarkedLetter", PieceCase::before, CharBoundary, 5, QStringLiteral(" "), 3, 4},
        PieceCase{"TheBreakIsACharacter", PieceCase::at, CharBoundary, 13, QStringLiteral("\n"), 13, 14},
        PieceCase{"NoCharacterAtTheEnd", PieceCase::at, CharBoundary, 36, QString(), 36, 36},
        // Words, and the runs of spaces and punctuation between them.
        PieceCase{"ArabicWordWithAMark", PieceCase::at, WordBoundary, 6, QStringLiteral("بَسم"), 4, 8},
        PieceCase{"SecondArabicWord", PieceCase::at, WordBoundary, 9, QStringLiteral("الله"), 9, 13},
        PieceCase{"RunOfSpaces", PieceCase::at, WordBoundary, 17, QStringLiteral("  "), 17, 19},
        PieceCase{"WordBefore", PieceCase::before, WordBoundary, 17, QStringLiteral("abc"), 14, 17},
        PieceCase{"PunctuationAndSpaceAfterAWord", PieceCase::after, WordBoundary, 20, QStringLiteral(". "), 22, 24},
        PieceCase{"WordAtTheEndOfTheText", PieceCase::at, WordBoundary, 36, QStringLiteral("end"), 33, 36},
        PieceCase{"SecondSentence", PieceCase::at, SentenceBoundary, 26, QStringLiteral("Ghi jkl"), 24, 31},
        PieceCase{"FirstSentence", PieceCase::before, SentenceBoundary, 26, QStringLiteral("abc  def. "), 14, 24},
        PieceCase{"WholeText", PieceCase::at, NoBoundary, 20, shown, 0, 36},
        PieceCase{"NothingPastTheEnd", PieceCase::at, LineBoundary, 37, QString(), -1, -1}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PaneForReaders, WordsOfALineOfMegabytesAreFoundAroundTheOffset)
{
    // Two million characters on one line; the word at an offset deep inside
    // it comes from the units around that offset.
    QString line;
    // Each entry is "word", a four-digit number padded with zeros, and a space: nine characters,
    // with the number going round every 10000.
    for (int i = 0; i < 200'000; ++i)
        line += QStringLiteral("word%1 ").arg(i % 10'000, 4, 10, QLatin1Char('0'));
    pane.setPlainText(QStringLiteral("first\n") + line);
    QAccessibleTextInterface& text = textOf(pane);
    // After the six characters of "first\n", entry 153456 starts at 6 + 153456 × 9. Two more
    // characters land inside it, and 153456 mod 10000 is 3456.
    const int offset = 6 + 153'456 * 9 + 2;
    int start = 0;
    int end = 0;
    EXPECT_EQ(text.textAtOffset(offset, WordBoundary, &start, &end), QStringLiteral("word3456"));
    EXPECT_EQ(start, 6 + 153'456 * 9);
    // The word is eight characters long; the space after it is not part of it.
    EXPECT_EQ(end, start + 8);
    EXPECT_EQ(text.characterCount(), 6 + line.size());
}

// The offsets the interface keeps follow every kind of edit: inside a line,
// across lines, at the end, undone and redone.
TEST_F(PaneForReaders, OffsetsFollowEveryEdit)
{
    QAccessibleTextInterface& text = textOf(pane);
    // A fixed seed, so every run makes the same edits.
    std::mt19937 random(27);
    // The pieces hold none, one or two breaks, one of them a CR LF. The empty piece, put over a
    // selection, deletes it.
    const QString pieces[] = {
        QStringLiteral("x"), QStringLiteral("\n"),       QStringLiteral("ab\ncd"), QStringLiteral("\n\n"),
        QString(),           QStringLiteral("سلام\r\nق")};
    for (int step = 0; step < 300; ++step) {
        const int count = text.characterCount();
        // The range starts anywhere up to the end and runs up to six characters, cut at the end;
        // it may be empty.
        const int from = std::uniform_int_distribution<int>(0, count)(random);
        const int to = std::min(count, from + std::uniform_int_distribution<int>(0, 6)(random));
        // Drawn on every step, whether used or not, so the draws stay in the same order whichever
        // case runs.
        const QString& put = pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
        // The steps cycle through append, undo and redo, then two replacements of the random
        // range; each undo comes right after an append.
        switch (step % 5) {
            case 0:
                pane.appendPlainText(put);
                break;
            case 1:
                pane.undo();
                break;
            case 2:
                pane.redo();
                break;
            default:
                pane.select(from, to);
                pane.insertPlainText(put);
        }
        // After each step the interface is compared with the pane itself: its length, text, caret
        // and the start of every line. The first step that differs stops the test.
        const QString plain = pane.toPlainText();
        ASSERT_EQ(text.characterCount(), plain.size()) << "step " << step;
        ASSERT_EQ(text.text(0, text.characterCount()), plain) << "step " << step;
        ASSERT_EQ(text.cursorPosition(), pane.content().offsetOf(pane.cursorPosition())) << "step " << step;
        for (qsizetype line = 0; line < pane.content().lineCount(); ++line) {
            int start = 0;
            int end = 0;
            // offsetOf turns a line and column into an offset in the plain text.
            const int lineStart = static_cast<int>(pane.content().offsetOf({line, 0}));
            text.textAtOffset(lineStart, LineBoundary, &start, &end);
            ASSERT_EQ(start, lineStart) << "step " << step << ", line " << line;
        }
    }
}

TEST_F(PaneForReaders, CaretAndSelectionAreThePanes)
{
    QAccessibleTextInterface& text = textOf(pane);
    // The anchor is at column 5 and the caret at column 2 of the second line, so the caret is 14 +
    // 2 = 16. The selection is given lowest offset first, 16 to 19.
    pane.setSelection({1, 5}, {1, 2});
    EXPECT_EQ(text.cursorPosition(), 16);
    ASSERT_EQ(text.selectionCount(), 1);
    int start = 0;
    int end = 0;
    text.selection(0, &start, &end);
    EXPECT_EQ(start, 16);
    EXPECT_EQ(end, 19);

    // Offsets 4 to 13 cover the first line from its fifth character up to its break.
    text.setSelection(0, 4, 13);
    EXPECT_EQ(pane.selectedText(), QStringLiteral("بَسم الله"));
    text.removeSelection(0);
    EXPECT_EQ(text.selectionCount(), 0);
    text.setCursorPosition(34);
    EXPECT_EQ(pane.cursorPosition(), (TextPosition{3, 1}));
}

TEST_F(PaneForReaders, EditsGoThroughThePanesCodePageAndUndo)
{
    QAccessibleEditableTextInterface& edit = *interfaceOf(pane).editableTextInterface();
    // Persian yeh has no place in the Arabic code page: it stays out.
    edit.insertText(36, QStringLiteral(" یa"));
    // Of " یa", only the space and the "a" are kept.
    EXPECT_EQ(pane.content().line(3), QStringLiteral("end a"));
    // Offsets 14 to 17 are "abc". Offsets 13 to 14 are the first line's break, so deleting them
    // joins the first two lines.
    edit.replaceText(14, 17, QStringLiteral("xyz"));
    EXPECT_EQ(pane.content().line(1), QStringLiteral("xyz  def. Ghi jkl"));
    edit.deleteText(13, 14);
    EXPECT_EQ(pane.content().line(0), QStringLiteral("1:1 بَسم اللهxyz  def. Ghi jkl"));
    // Each edit is a step of its own.
    pane.undo();
    pane.undo();
    EXPECT_EQ(pane.content().line(1), QStringLiteral("abc  def. Ghi jkl"));
    pane.undo();
    EXPECT_EQ(pane.toPlainText(), shown);

    // A disabled pane reports itself read-only, and edits through the interface change nothing.
    pane.setEnabled(false);
    EXPECT_TRUE(interfaceOf(pane).state().readOnly);
    edit.insertText(0, QStringLiteral("x"));
    edit.deleteText(0, 5);
    EXPECT_EQ(pane.toPlainText(), shown);
}

TEST_F(PaneForReaders, CharacterRectanglesAndPointsMeetAtTheSameOffsets)
{
    QAccessibleTextInterface& text = textOf(pane);
    // The offsets are at the text start, inside the first line, at two line starts and in the last
    // line.
    for (const int offset : {0, 2, 14, 20, 33, 35}) {
        const QRect rect = text.characterRect(offset);
        ASSERT_TRUE(rect.isValid()) << offset;
        // The left half of a left-to-right character is before it.
        EXPECT_EQ(text.offsetAtPoint(QPoint(rect.left() + rect.width() / 4, rect.center().y())), offset) << offset;
    }
    // offsetAtPoint takes screen coordinates, hence the mapping. A point 20 pixels above and left
    // of the pane hits no character.
    EXPECT_EQ(text.offsetAtPoint(pane.mapToGlobal(QPoint(-20, -20))), -1);
}

// What a reader is told, as the toolkit tells it: the events a pane sends.
class ToldEvents : public PaneForReaders {
protected:
    // One event in the form the test compares. Caret moves carry no text. Text updates carry the
    // removed and inserted text joined by "|". Selection changes carry their end offset as text.
    struct Told {
        QAccessible::Event type;
        int offset;
        QString text;
        bool operator==(const Told&) const = default;
    };

    // The list is shared across tests, so it is emptied here. The previous handler is kept so it
    // can be put back afterwards.
    void SetUp() override
    {
        PaneForReaders::SetUp();
        told().clear();
        previous_ = QAccessible::installUpdateHandler(&record);
        QAccessible::setActive(true);
    }
    // Puts the previous handler back, so events from later tests don't reach record.
    void TearDown() override
    {
        QAccessible::installUpdateHandler(previous_);
        QAccessible::setActive(false);
    }

    // A function-local static, since the handler is a plain function with no object to hold the
    // list.
    static std::vector<Told>& told()
    {
        static std::vector<Told> events;
        return events;
    }
    // Events of the pane alone, in the order sent.
    static void record(QAccessibleEvent* event)
    {
        // Only the pane's own events count; those of other objects are dropped.
        if (dynamic_cast<Pane*>(event->object()) == nullptr)
            return;
        switch (event->type()) {
            case QAccessible::TextInserted: {
                // The event's type tells which event class it is, and so which cast applies.
                const auto& e = static_cast<QAccessibleTextInsertEvent&>(*event);
                told().push_back({e.type(), e.changePosition(), e.textInserted()});
                break;
            }
            case QAccessible::TextRemoved: {
                const auto& e = static_cast<QAccessibleTextRemoveEvent&>(*event);
                told().push_back({e.type(), e.changePosition(), e.textRemoved()});
                break;
            }
            case QAccessible::TextUpdated: {
                const auto& e = static_cast<QAccessibleTextUpdateEvent&>(*event);
                told().push_back({e.type(), e.changePosition(), e.textRemoved() + u'|' + e.textInserted()});
                break;
            }
            case QAccessible::TextCaretMoved:
                told().push_back(
                    {event->type(), static_cast<QAccessibleTextCursorEvent&>(*event).cursorPosition(), {}});
                break;
            case QAccessible::TextSelectionChanged: {
                const auto& e = static_cast<QAccessibleTextSelectionEvent&>(*event);
                told().push_back({e.type(), e.selectionStart(), QString::number(e.selectionEnd())});
                break;
            }
            default:
                break;
        }
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(ToldEvents, TypingDeletingAndSelectingAreToldAsTheyHappen)
{
    // On a desktop, accessibility turns on once the toolkit has reached the
    // accessibility bus; without one (or offscreen) no event is ever sent.
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000)) {
        // On the bus on-accessibility-bus.sh starts, it must turn on.
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("NUVREK_ACCESSIBILITY_BUS")) << "accessibility never turned on";
        GTEST_SKIP() << "no accessibility bus: run under dbus-run-session with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1";
    }
    using enum QAccessible::Event;
    pane.setCursorPosition({1, 3});
    // Each key inserts at the caret, and then the caret moves on by one.
    QTest::keyClicks(&pane, QStringLiteral("xy"));
    // Backspace removes the "y" at 18. Removals are expected as runs of spaces as long as the
    // removed text.
    QTest::keyClick(&pane, Qt::Key_Backspace);
    QTest::keyClick(&pane, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(&pane, Qt::Key_Delete);
    const std::vector<Told> expected{
        {TextCaretMoved, 17, {}},
        {TextInserted, 17, QStringLiteral("x")},
        {TextCaretMoved, 18, {}},
        {TextInserted, 18, QStringLiteral("y")},
        {TextCaretMoved, 19, {}},
        {TextRemoved, 18, QStringLiteral(" ")},
        {TextCaretMoved, 18, {}},
        {TextSelectionChanged, 18, QStringLiteral("32")},
        {TextCaretMoved, 32, {}},
        {TextRemoved, 18, QString(14, u' ')},
        {TextSelectionChanged, 18, QStringLiteral("18")},
        {TextCaretMoved, 18, {}},
    };
    EXPECT_EQ(told(), expected);

    // A new text replaces the old one whole.
    told().clear();
    pane.setPlainText(QStringLiteral("ab"));
    // The old text, 36 + 1 - 14 = 23 characters after the edits, goes out as that many spaces
    // followed by "|ab", and then the caret moves to 0.
    const std::vector<Told> replaced{{TextUpdated, 0, QString(shown.size() + 1 - 14, u' ') + QStringLiteral("|ab")},
                                     {TextCaretMoved, 0, {}}};
    EXPECT_EQ(told(), replaced);
}

}  // namespace
